#pragma once

#include "editor/OndariAudioProcessorEditor.h"
#include "processor/OndariAudioProcessor.h"
#include "processor/ParameterIds.h"
#include "processor/PresetManager.h"

#include <gtest/gtest.h>

// A processor and its window, opened the way a host opens it (createEditorIfNeeded, on the desktop, in
// front so that popup menus stay open), with an empty preset folder, plus helpers that act as the user does:
// clicking buttons, choosing menu entries, typing a preset name, reading what an overlay shows.
class EditorWindowFixture : public ::testing::Test
{
protected:
    // The editor's children, back to front.
    enum ChildIndex
    {
        backgroundChild, lfoChild, distortionChild, generalChild, presetBarChild, menuButtonChild,
        namingChild, creditsChild, helpChild, messageChild, numChildren
    };

    void SetUp() override;
    void TearDown() override;

    static juce::File presetFolder();
    // Writes a preset file holding the state of a fresh processor with "distorsion" at the given percent
    // and the given stored name; returns the file.
    static juce::File writePresetFile (const juce::String& fileName, const juce::String& storedName,
                                       float distortionPercent, int lfoShape = 0);

    // Makes the processor; the preset folder is listed at that moment.
    void makeProcessor();
    // Opens the window (making the processor first if needed) and lets its opening timer run.
    OndariAudioProcessorEditor& openEditor (bool waitForOpeningTimer = true);
    void closeEditor();

    static void pump (int milliseconds);

    juce::Component& child (int index) const;
    Ondari_PresetsGUI& presetBar() const;
    Ondari_ModelPresets& namingDialog() const;
    Ondari_ErrorGUI& messageOverlay() const;
    juce::ImageButton& menuButton() const;
    juce::Image shownBackground() const;

    void setParameter (const char* id, float plainValue);
    float rawValue (const char* id) const;

    // The user's clicks: a button, then the message loop until the click has been handled.
    static void click (juce::Button& button);
    static juce::Button* findButton (juce::Component& parent, const juce::String& text);

    // Save As through the naming dialog: shows it, types the name, closes it with "OK" or "Cancel" and waits
    // for the editor's polling timer to act.
    void saveAs (const juce::String& name, const juce::String& closingButton = "OK");
    // Chooses the preset list's entry with this text, as the list's popup does.
    void choosePreset (const juce::String& entryText);

    // Whether the message overlay is shown with exactly this title and message: it is compared, as drawn,
    // with an overlay given those texts.
    ::testing::AssertionResult showsMessage (const juce::String& title, const juce::String& message) const;

    // The hamburger menu as the user meets it: the menu button opens the top-level menu window.
    juce::Component* openMenu();
    static juce::StringArray menuEntries (juce::Component& menuWindow);
    // Presses an entry; for a sub-menu entry returns the sub-menu's window.
    static juce::Component* pressMenuEntry (juce::Component& menuWindow, const juce::String& text);
    // Opens the menu and follows the path of entries, e.g. { "Vista", "200%" }, then lets the action run.
    void chooseFromMenu (const juce::StringArray& path);

    static bool sameImage (const juce::Image& a, const juce::Image& b);
    static juce::MemoryBlock fileBytes (const juce::File& file);

    std::unique_ptr<OndariAudioProcessor> processor;
    OndariAudioProcessorEditor* editor = nullptr;
};
