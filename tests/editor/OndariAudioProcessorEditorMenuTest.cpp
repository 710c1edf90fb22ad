/*
 * Drives the editor's drop-down menu by the texts of its entries and checks what each choice does
 * to the window, the parameters and the overlays. The skin parameter decides the language (0
 * Spanish, 1 English), so a test has to set it before opening a menu and then use the texts of
 * that language. A listener on a parameter counts the notifications, which tells a write apart
 * from a choice that writes nothing. Choices are carried out through the message loop, so a window
 * can close between a choice and its action.
 */
#include "tests/support/EditorWindowTestSupport.h"

#include <BinaryData.h>

namespace
{
    // Counts what reaches the host from one parameter.
    struct ChangeCounter : juce::AudioProcessorParameter::Listener
    {
        // The counter registers itself here and unregisters in its destructor, so it has to die
        // before the parameter does. The tests keep it as a local, while the processor belongs to
        // the fixture.
        explicit ChangeCounter (juce::AudioProcessorParameter& p) : parameter (p) { parameter.addListener (this); }
        ~ChangeCounter() override { parameter.removeListener (this); }

        // Counts notifications, not differences: writing the value a parameter already has still
        // adds one. The language test relies on this when it chooses ENG twice and expects 2.
        void parameterValueChanged (int, float) override { ++changes; }
        void parameterGestureChanged (int, bool) override {}

        juce::AudioProcessorParameter& parameter;
        int changes = 0;
    };

    // The entry's text, the window size it must give, and the raw value of the size parameter,
    // which counts the zooms from 0 (70% is 0, 200% is 4).
    struct ZoomCase
    {
        const char* entry;
        int width, height;
        float sizeChoice;
    };

    // GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
    // ZoomCase. Without it a failure would print the struct's raw bytes.
    void PrintTo (const ZoomCase& c, std::ostream* os) { *os << c.entry; }

    // The literal is split because a hex escape takes in all hex digits that follow it: unsplit,
    // the "d" of "ditos" would become part of the escape. The "n" after the escape in the next
    // string is no hex digit, so that one needs no split.
    const juce::String spanishCredits = juce::String::fromUTF8 ("Cr\xc3\xa9" "ditos");
    const juce::String spanishHelp = juce::String::fromUTF8 ("Informaci\xc3\xb3n");
}

class HamburgerMenuTest : public EditorWindowFixture
{
protected:
    void SetUp() override
    {
        // GoogleTest calls just the most derived SetUp, so the fixture's own has to be called by
        // hand, before the window opens.
        EditorWindowFixture::SetUp();
        openEditor();
    }

    // Lets any menu still open close before the next step.
    void dismissMenus()
    {
        juce::PopupMenu::dismissAllActiveMenus();
        pump (30);
    }
};

TEST_F (HamburgerMenuTest, EachLanguageHasItsMenuWithTheSameEntries)
{
    struct Expected
    {
        float skin;
        juce::StringArray top;
        juce::String view, language;
    };

    // One window serves both rounds and only the parameter changes between them, so the second
    // round passes only if the menu follows skin after the window has opened.
    for (const auto& expected : { Expected { 0.0f, { "Vista", "Idioma", spanishCredits, spanishHelp }, "Vista", "Idioma" },
                                  Expected { 1.0f, { "View", "Language", "Credits", "About" }, "View", "Language" } })
    {
        setParameter (ParameterIds::skin, expected.skin);

        auto* menu = openMenu();
        ASSERT_NE (menu, nullptr);
        EXPECT_EQ (menuEntries (*menu), expected.top);
        EXPECT_NE (dynamic_cast<quelto_LookAndFeelMenu*> (&menu->getLookAndFeel()), nullptr);

        auto* zoomMenu = pressMenuEntry (*menu, expected.view);
        ASSERT_NE (zoomMenu, nullptr);
        EXPECT_EQ (menuEntries (*zoomMenu), juce::StringArray ({ "70%", "100%", "130%", "150%", "200%" }));
        // A sub-menu is drawn with the look of the menu it opens from.
        EXPECT_NE (dynamic_cast<quelto_LookAndFeelMenu*> (&zoomMenu->getLookAndFeel()), nullptr);

        // Pressed on the same top menu while its zoom sub-menu may still be open, so the menus are
        // dismissed only after the last use of the pointer.
        auto* languageMenu = pressMenuEntry (*menu, expected.language);
        ASSERT_NE (languageMenu, nullptr);
        EXPECT_EQ (menuEntries (*languageMenu), juce::StringArray ({ "ESP", "ENG" }));

        dismissMenus();
    }
}

class MenuZoomTest : public HamburgerMenuTest,
                     public ::testing::WithParamInterface<ZoomCase>
{
};

TEST_P (MenuZoomTest, ResizesTheWindowAndWritesSize)
{
    const auto& zoom = GetParam();

    for (const auto& view : { "Vista", "View" })
    {
        // The parameter and the window are reset separately, because a parameter change does not
        // resize an open window. setEditorSize counts from 1, so its 2 is choice 1 of the
        // parameter, 100%.
        setParameter (ParameterIds::size, 1.0f);
        editor->setEditorSize (2);
        setParameter (ParameterIds::skin, juce::String (view) == "View" ? 1.0f : 0.0f);
        pump (20);

        // Created after the reset, so that the reset's own notifications are not counted.
        ChangeCounter sizeChanges (*processor->parameterTree.getParameter (ParameterIds::size));
        chooseFromMenu ({ view, zoom.entry });

        EXPECT_EQ (editor->getWidth(), zoom.width) << view;
        EXPECT_EQ (editor->getHeight(), zoom.height) << view;
        EXPECT_EQ (rawValue (ParameterIds::size), zoom.sizeChoice) << view;
        // The panel takes a share of the window's width, cut down to whole pixels: at 70%, 457 *
        // 0.44791668 is 204.7, which gives 204.
        EXPECT_EQ (child (lfoChild).getWidth(), (int) ((float) zoom.width * 44.791668f / 100.0f)) << view;
        // The zoom already shown writes nothing.
        EXPECT_EQ (sizeChanges.changes, zoom.sizeChoice == 1.0f ? 0 : 1) << view;
    }
}

INSTANTIATE_TEST_SUITE_P (Zooms, MenuZoomTest, ::testing::Values (ZoomCase { "70%", 457, 332, 0.0f },
                                                                  ZoomCase { "100%", 652, 474, 1.0f },
                                                                  ZoomCase { "130%", 848, 617, 2.0f },
                                                                  ZoomCase { "150%", 979, 712, 3.0f },
                                                                  ZoomCase { "200%", 1305, 949, 4.0f }));

TEST_F (HamburgerMenuTest, LanguageEntriesSwitchTheTextsAndWriteSkin)
{
    // juce::Image compares equal when both share the same pixel data, not when the pixels look
    // alike. The comparisons below hold because the cache hands out one shared image for the same
    // data.
    const auto englishBackground = juce::ImageCache::getFromMemory (BinaryData::background_Ingles_png,
                                                                    BinaryData::background_Ingles_pngSize);
    const auto spanishBackground = juce::ImageCache::getFromMemory (BinaryData::background_png,
                                                                    BinaryData::background_pngSize);
    ChangeCounter skinChanges (*processor->skinParameter);

    // The window starts in Spanish, so the first choice goes through "Idioma"; the later ones have
    // to use the English text.
    chooseFromMenu ({ "Idioma", "ENG" });
    EXPECT_EQ (rawValue (ParameterIds::skin), 1.0f);
    EXPECT_EQ (skinChanges.changes, 1);
    EXPECT_TRUE (shownBackground() == englishBackground);
    EXPECT_EQ (presetBar().newButton.getButtonText(), "NEW");
    EXPECT_EQ (presetBar().saveButton.getButtonText(), "SAVE");
    EXPECT_EQ (presetBar().saveAsButton.getButtonText(), "SAVE AS");

    // English again: applied and written again.
    chooseFromMenu ({ "Language", "ENG" });
    EXPECT_EQ (skinChanges.changes, 2);

    // The next click opens the English menu; its ESP goes back to Spanish.
    chooseFromMenu ({ "Language", "ESP" });
    EXPECT_EQ (rawValue (ParameterIds::skin), 0.0f);
    EXPECT_TRUE (shownBackground() == spanishBackground);
    EXPECT_EQ (presetBar().saveAsButton.getButtonText(), "Guardar Como");

    auto* menu = openMenu();
    ASSERT_NE (menu, nullptr);
    EXPECT_EQ (menuEntries (*menu)[0], "Vista");
    dismissMenus();
}

TEST_F (HamburgerMenuTest, CreditsAndHelpShowTheirOverlaysWithHelpInFront)
{
    for (const auto& entries : { juce::StringArray { spanishCredits, spanishHelp },
                                 juce::StringArray { "Credits", "About" } })
    {
        // The overlays stay visible after a round, so without this the second round would find the
        // help overlay already showing.
        child (creditsChild).setVisible (false);
        child (helpChild).setVisible (false);
        setParameter (ParameterIds::skin, entries[0] == "Credits" ? 1.0f : 0.0f);

        chooseFromMenu ({ entries[0] });
        EXPECT_TRUE (child (creditsChild).isVisible());
        EXPECT_FALSE (child (helpChild).isVisible());

        chooseFromMenu ({ entries[1] });
        EXPECT_TRUE (child (creditsChild).isVisible());
        EXPECT_TRUE (child (helpChild).isVisible());

        const auto centre = editor->getLocalBounds().getCentre();
        // getComponentAt returns the deepest component at the point, which may be a child of the
        // overlay, hence the isParentOf check. Credits is still visible here, so the check is
        // about which overlay lies in front.
        auto* front = editor->getComponentAt (centre);
        EXPECT_TRUE (front == &child (helpChild) || child (helpChild).isParentOf (front));
    }
}

TEST_F (HamburgerMenuTest, AnActionDeliveredAfterTheWindowClosedDoesNothing)
{
    auto* menu = openMenu();
    ASSERT_NE (menu, nullptr);
    auto* languageMenu = pressMenuEntry (*menu, "Idioma");
    ASSERT_NE (languageMenu, nullptr);

    // The choice queues the action; the host closes the window before it runs.
    pressMenuEntry (*languageMenu, "ENG");
    // There must be no pump between the press and this call, or the action would run while the
    // window is still open. The pump after it delivers the queued action with the editor gone, and
    // skin has to stay at 0.
    closeEditor();
    pump (50);

    EXPECT_EQ (rawValue (ParameterIds::skin), 0.0f);
}
