#pragma once

#include "editor/look/Ondari_LookAndFeel_Second.h"

#include <juce_gui_basics/juce_gui_basics.h>

class OndariAudioProcessor;
class PresetManager;

// The preset bar along the top of the plug-in window: the preset list and the New, Save and Save As buttons.
// Owned by the editor, which listens to the list and to Save and Save As and sets the button texts; the bar
// handles New itself.
class Ondari_PresetsGUI : public juce::Component,
                          public juce::Button::Listener
{
public:
    explicit Ondari_PresetsGUI (OndariAudioProcessor& processorToUse);
    ~Ondari_PresetsGUI() override;

    void paint (juce::Graphics& g) override;
    void resized() override;

    void buttonClicked (juce::Button* button) override;

    // Refills the list from the preset manager without notifying anyone, so it never loads a preset.
    void refreshPresetList();

    juce::TextButton saveAsButton;
    juce::TextButton newButton;
    juce::TextButton saveButton;
    juce::ComboBox presetList;

private:
    PresetManager* presetManager = nullptr;
    Ondari_LookAndFeel_Second presetListLookAndFeel;
    OndariAudioProcessor& processor;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Ondari_PresetsGUI)
};
