/*
 * Opens one popup per case over the editor, closes the window while it shows, and checks that
 * nothing of it stays on the desktop. The Popup value selects how the popup is opened and also
 * names the test. The desktop's component count is taken before the window opens and serves as the
 * baseline at the end.
 */
#include "tests/support/EditorWindowTestSupport.h"

// The host closes the window while one of its popups is open. In a Debug build the framework's check that no
// look-and-feel dies while still in use fails the test (tests/support/TestMain.cpp).
namespace
{
    // The order has to match the array in nameOf, which is indexed by the value. A new entry also
    // needs a case in open() and a place in the list of instantiated values.
    enum class Popup
    {
        presetList,
        shapeList,
        distortionTypeList,
        nameFieldMenu,
        spanishMenu,
        englishLanguageSubMenu
    };

    const char* nameOf (Popup popup)
    {
        const char* names[] = { "PresetList", "ShapeList", "DistortionTypeList", "NameFieldMenu", "SpanishMenu",
                                "EnglishLanguageSubMenu" };
        return names[(int) popup];
    }

    void PrintTo (Popup popup, std::ostream* os) { *os << nameOf (popup); }

    // Looks at the panel's direct children only. If none is a combo box nothing opens, and the
    // test stops at its check for a modal component.
    void showListOf (juce::Component& panel)
    {
        for (auto* component : panel.getChildren())
            if (auto* list = dynamic_cast<juce::ComboBox*> (component))
                list->showPopup();
    }

    // Calls mouseDown directly with a made-up event, so no real pointer has to move. The
    // right-button modifier is what makes it count as a popup-menu click; the position is local to
    // the component.
    void rightClick (juce::Component& component)
    {
        const auto position = component.getLocalBounds().getCentre().toFloat();
        const auto now = juce::Time::getCurrentTime();
        component.mouseDown ({ juce::Desktop::getInstance().getMainMouseSource(), position,
                               juce::ModifierKeys (juce::ModifierKeys::rightButtonModifier),
                               juce::MouseInputSource::defaultPressure, juce::MouseInputSource::defaultOrientation,
                               juce::MouseInputSource::defaultRotation, juce::MouseInputSource::defaultTiltX,
                               juce::MouseInputSource::defaultTiltY, &component, &component, now, position, now, 1,
                               false });
    }

    int numDesktopComponents()
    {
        return juce::Desktop::getInstance().getNumComponents();
    }
}

class PopupClosingTest : public EditorWindowFixture,
                         public ::testing::WithParamInterface<Popup>
{
protected:
    void open (Popup popup)
    {
        switch (popup)
        {
            case Popup::presetList:             presetBar().presetList.showPopup(); break;
            case Popup::shapeList:              showListOf (child (lfoChild)); break;
            case Popup::distortionTypeList:     showListOf (child (distortionChild)); break;

            case Popup::nameFieldMenu:
                // The name field belongs to the naming dialog, so Save As has to show that first.
                click (presetBar().saveAsButton);
                rightClick (namingDialog().nameField);
                break;

            case Popup::spanishMenu:
                openMenu();
                break;

            case Popup::englishLanguageSubMenu:
                // Set before the menu opens, or the entry would be called "Idioma" and not be
                // found.
                setParameter (ParameterIds::skin, 1.0f);
                if (auto* menu = openMenu())
                    pressMenuEntry (*menu, "Language");
                break;
        }

        pump (50);
    }
};

TEST_P (PopupClosingTest, ClosesWithTheWindow)
{
    writePresetFile ("Uno", "Uno", 10.0f);
    const auto componentsBefore = numDesktopComponents();

    openEditor();
    open (GetParam());
    ASSERT_NE (juce::Component::getCurrentlyModalComponent(), nullptr) << "no popup open";
    // The window itself accounts for one component, so more than one above the baseline means that
    // a popup has a desktop window of its own.
    ASSERT_GT (numDesktopComponents(), componentsBefore + 1);

    closeEditor();

    // Checked before the message loop turns again: a popup may still await deletion here, but must
    // already be hidden. After the pump the count has to be back at the baseline.
    for (int i = 0; i < numDesktopComponents(); ++i)
        EXPECT_FALSE (juce::Desktop::getInstance().getComponent (i)->isVisible()) << "a popup is still shown";

    pump (20);
    EXPECT_EQ (numDesktopComponents(), componentsBefore);
}

// The generated names become part of the test names, where GoogleTest accepts only unique names
// made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P (Popups, PopupClosingTest,
                          ::testing::Values (Popup::presetList, Popup::shapeList, Popup::distortionTypeList,
                                             Popup::nameFieldMenu, Popup::spanishMenu,
                                             Popup::englishLanguageSubMenu),
                          [] (const auto& info) { return nameOf (info.param); });
