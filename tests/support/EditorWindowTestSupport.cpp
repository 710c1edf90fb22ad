/*
 * Drives the real plug-in editor as a desktop window: it opens the editor on a processor, clicks
 * its buttons and menus, and reads back what is shown. Clicks, timers and menu results arrive
 * through the message loop, so the helpers that trigger them pump it for a while before returning.
 * The component accessors need an open editor, and the editor has to be closed before its
 * processor goes away.
 */
#include "tests/support/EditorWindowTestSupport.h"

void EditorWindowFixture::SetUp()
{
    // Removes the preset folder under the user's documents with everything in it, so files written
    // by an earlier test don't show up in this one.
    auto folder = presetFolder();
    folder.deleteRecursively();
    folder.createDirectory();
}

void EditorWindowFixture::TearDown()
{
    // The editor goes first because closing it calls into the processor. The last pump lets
    // messages still queued be delivered before the next test.
    closeEditor();
    processor.reset();
    pump (10);
}

juce::File EditorWindowFixture::presetFolder()
{
    return juce::File::getSpecialLocation (juce::File::userDocumentsDirectory)
        .getChildFile ("Orvane Sound Labs")
        .getChildFile ("Quelto");
}

juce::File EditorWindowFixture::writePresetFile (const juce::String& fileName, const juce::String& storedName,
                                                 float distortionPercent, int lfoShape)
{
    // The state comes from a processor of its own, so the fixture's processor and its parameters
    // aren't touched. The name inside the state may differ from the file name.
    OndariAudioProcessor source;

    auto setPlain = [&source] (const char* id, float plainValue)
    {
        // The host-facing setter takes a value from 0 to 1, so the plain value is converted
        // through the parameter's own range first.
        auto* parameter = source.parameterTree.getParameter (id);
        parameter->setValueNotifyingHost (parameter->convertTo0to1 (plainValue));
    };

    setPlain (ParameterIds::distorsion, distortionPercent);
    setPlain (ParameterIds::tipolfo, (float) lfoShape);
    source.presetManager->currentName = storedName;

    juce::MemoryBlock state;
    source.getStateInformation (state);

    auto file = presetFolder().getChildFile (fileName + ".qto");
    file.replaceWithData (state.getData(), state.getSize());
    return file;
}

void EditorWindowFixture::makeProcessor()
{
    processor = std::make_unique<OndariAudioProcessor>();
}

OndariAudioProcessorEditor& EditorWindowFixture::openEditor (bool waitForOpeningTimer)
{
    // An existing processor is kept, so a test can set parameters before the window opens or
    // reopen the editor on the same state.
    if (processor == nullptr)
        makeProcessor();

    editor = dynamic_cast<OndariAudioProcessorEditor*> (processor->createEditorIfNeeded());
    EXPECT_NE (editor, nullptr);

    // Popup menus stay open only while a window of the process has the focus.
    editor->addToDesktop (0);
    editor->setVisible (true);
    editor->toFront (true);

    if (waitForOpeningTimer)
        pump (100);

    return *editor;
}

void EditorWindowFixture::closeEditor()
{
    // Lets TearDown run after a test that has closed the window itself or never opened one.
    if (editor == nullptr)
        return;

    // What a format wrapper does when the host closes the window.
    processor->editorBeingDeleted (editor);
    // The fixture owns the editor. The processor is told before the delete, so it drops its
    // pointer and the next openEditor builds a new editor.
    delete editor;
    editor = nullptr;
}

void EditorWindowFixture::pump (int milliseconds)
{
    // Blocks the calling thread, which must be the message thread, and needs JUCE built with
    // JUCE_MODAL_LOOPS_PERMITTED.
    juce::MessageManager::getInstance()->runDispatchLoopUntil (milliseconds);
}

juce::Component& EditorWindowFixture::child (int index) const
{
    // The index follows the editor's child order, so adding or reordering children there shifts
    // it. The accessors below cast by reference, and a component of another type at that index
    // throws std::bad_cast.
    jassert (editor != nullptr && index < editor->getNumChildComponents());
    return *editor->getChildComponent (index);
}

Ondari_PresetsGUI& EditorWindowFixture::presetBar() const
{
    return dynamic_cast<Ondari_PresetsGUI&> (child (presetBarChild));
}

Ondari_ModelPresets& EditorWindowFixture::namingDialog() const
{
    return dynamic_cast<Ondari_ModelPresets&> (child (namingChild));
}

Ondari_ErrorGUI& EditorWindowFixture::messageOverlay() const
{
    return dynamic_cast<Ondari_ErrorGUI&> (child (messageChild));
}

juce::ImageButton& EditorWindowFixture::menuButton() const
{
    return dynamic_cast<juce::ImageButton&> (child (menuButtonChild));
}

juce::Image EditorWindowFixture::shownBackground() const
{
    return dynamic_cast<juce::ImageComponent&> (child (backgroundChild)).getImage();
}

void EditorWindowFixture::setParameter (const char* id, float plainValue)
{
    auto* parameter = processor->parameterTree.getParameter (id);
    parameter->setValueNotifyingHost (parameter->convertTo0to1 (plainValue));
}

float EditorWindowFixture::rawValue (const char* id) const
{
    // This is the plain value in the parameter's own range, not the 0 to 1 form.
    return processor->parameterTree.getRawParameterValue (id)->load();
}

void EditorWindowFixture::click (juce::Button& button)
{
    // triggerClick only posts the click; the button's handlers run during the pump.
    button.triggerClick();
    pump (30);
}

juce::Button* EditorWindowFixture::findButton (juce::Component& parent, const juce::String& text)
{
    // Looks at direct children only and takes the first exact match. A miss is recorded as a test
    // failure and returns null, so callers check the pointer before using it.
    for (auto* component : parent.getChildren())
        if (auto* button = dynamic_cast<juce::Button*> (component))
            if (button->getButtonText() == text)
                return button;

    ADD_FAILURE() << "no button \"" << text << "\"";
    return nullptr;
}

void EditorWindowFixture::saveAs (const juce::String& name, const juce::String& closingButton)
{
    click (presetBar().saveAsButton);
    EXPECT_TRUE (namingDialog().isVisible());

    namingDialog().nameField.setText (name);
    // The button named by the caller closes the dialog, so the same helper can confirm or cancel.
    if (auto* button = findButton (namingDialog(), closingButton))
        click (*button);

    // The editor polls the dialog every 66 ms.
    pump (200);
}

void EditorWindowFixture::choosePreset (const juce::String& entryText)
{
    auto& list = presetBar().presetList;

    for (int i = 0; i < list.getNumItems(); ++i)
    {
        if (list.getItemText (i) == entryText)
        {
            // What the list's popup does with the user's choice.
            list.setSelectedId (list.getItemId (i));
            pump (50);
            return;
        }
    }

    ADD_FAILURE() << "no preset entry \"" << entryText << "\"";
}

::testing::AssertionResult EditorWindowFixture::showsMessage (const juce::String& title,
                                                              const juce::String& message) const
{
    // The text isn't read back from the overlay. A second overlay is given the expected title and
    // message, and the two are compared pixel by pixel.
    auto& shown = messageOverlay();

    if (! shown.isVisible())
        return ::testing::AssertionFailure() << "no message is shown";

    // The reference overlay sits in a window like the editor's, so that both inherit the same look.
    juce::Component window;
    Ondari_LookAndFeelGeneral look;
    window.setLookAndFeel (&look);
    window.setSize (editor->getWidth(), editor->getHeight());

    Ondari_ErrorGUI expected;
    window.addAndMakeVisible (expected);
    // Equal bounds give both overlays the same layout, without which equal texts could still
    // differ in pixels.
    expected.setBounds (shown.getBounds());
    expected.setTitle (title);
    expected.setMessage (message);

    // Above the "OK" button, whose look follows the mouse.
    const auto texts = shown.getLocalBounds().withHeight (shown.getHeight() / 2 + 20);
    const auto shownImage = shown.createComponentSnapshot (texts);
    const auto expectedImage = expected.createComponentSnapshot (texts);
    const auto same = sameImage (shownImage, expectedImage);

    // The look is declared after the window and so is destroyed before it; it must be detached
    // while it still exists.
    window.setLookAndFeel (nullptr);

    if (same)
        return ::testing::AssertionSuccess();

    return ::testing::AssertionFailure() << "the message shown is not \"" << title << "\" / \"" << message << "\"";
}

juce::Component* EditorWindowFixture::openMenu()
{
    click (menuButton());
    pump (70);
    // An open popup menu is modal, so this is the menu window, or null if none opened.
    return juce::Component::getCurrentlyModalComponent();
}

juce::StringArray EditorWindowFixture::menuEntries (juce::Component& menuWindow)
{
    juce::StringArray entries;

    // The item components are private to JUCE, so they are recognised by their accessibility role
    // and read through their title.
    for (auto* item : menuWindow.getChildren())
        if (auto* handler = item->getAccessibilityHandler())
            if (handler->getRole() == juce::AccessibilityRole::menuItem)
                entries.add (handler->getTitle());

    return entries;
}

juce::Component* EditorWindowFixture::pressMenuEntry (juce::Component& menuWindow, const juce::String& text)
{
    for (auto* item : menuWindow.getChildren())
    {
        auto* handler = item->getAccessibilityHandler();

        if (handler == nullptr || handler->getTitle() != text)
            continue;

        // Read before the press, since choosing a final entry can close the menu and destroy the
        // item along with its handler.
        const auto opensSubMenu = handler->getActions().contains (juce::AccessibilityActionType::showMenu);
        handler->getActions().invoke (juce::AccessibilityActionType::press);

        if (! opensSubMenu)
            return nullptr;

        pump (30);
        return juce::Component::getCurrentlyModalComponent();
    }

    ADD_FAILURE() << "no menu entry \"" << text << "\"";
    return nullptr;
}

void EditorWindowFixture::chooseFromMenu (const juce::StringArray& path)
{
    auto* window = openMenu();

    for (const auto& entry : path)
    {
        if (window == nullptr)
        {
            ADD_FAILURE() << "no menu open for \"" << entry << "\"";
            return;
        }

        // Each press yields the window for the next entry. For { A, B }, pressing A returns its
        // submenu and pressing B returns null, which ends the path. A null with entries still to
        // come is reported as a failure.
        window = pressMenuEntry (*window, entry);
    }

    // The chosen entry's result is delivered after the menu has closed, so the loop has to run
    // once more.
    pump (50);
}

bool EditorWindowFixture::sameImage (const juce::Image& a, const juce::Image& b)
{
    // Sizes are compared first, so the loop below reads both images within their bounds.
    if (a.getWidth() != b.getWidth() || a.getHeight() != b.getHeight())
        return false;

    for (int y = 0; y < a.getHeight(); ++y)
        for (int x = 0; x < a.getWidth(); ++x)
            if (a.getPixelAt (x, y) != b.getPixelAt (x, y))
                return false;

    return true;
}

juce::MemoryBlock EditorWindowFixture::fileBytes (const juce::File& file)
{
    juce::MemoryBlock bytes;
    // A file that doesn't exist leaves the block empty, so it compares equal to an empty file.
    file.loadFileAsData (bytes);
    return bytes;
}
