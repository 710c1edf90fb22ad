#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include "editor/look/Ondari_LookAndFeel_Second.h"

class OndariAudioProcessor;

// The overlay in which the user names a new preset: it only collects a name and how it was closed, and
// hides itself on "OK" or "Cancel"; the editor owns it and saves the preset once it sees it hidden.
class Ondari_ModelPresets : public juce::Component,
                            public juce::Button::Listener
{
public:
    explicit Ondari_ModelPresets (OndariAudioProcessor& processor);
    ~Ondari_ModelPresets() override;

    void paint (juce::Graphics& g) override;
    void resized() override;
    void buttonClicked (juce::Button* button) override;

    // The name taken at the last "OK"; kept across showings and untouched by "Cancel".
    juce::String getTypedName() const;
    juce::String getTypedNameLowerCase() const;
    // "okey" after "OK", "cancel" after "Cancel", empty before the first press.
    juce::String getStatus() const;

private:
    juce::TextButton okButton;
    juce::TextButton cancelButton;

public:
    // Public so that the editor can clear it each time it shows the dialog.
    juce::TextEditor nameField;

private:
    juce::String typedName;
    juce::String status;
    Ondari_LookAndFeel_Second dialogLookAndFeel;
    OndariAudioProcessor* processor;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Ondari_ModelPresets)
};
