#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include "editor/look/Ondari_LookAndFeel_Second.h"

// The overlay that tells the user the outcome of a preset action: a title and a one-line message over the
// dimmed editor, closed by "OK". The editor owns it and hands it texts already in the current language.
class Ondari_ErrorGUI : public juce::Component,
                        public juce::Button::Listener
{
public:
    Ondari_ErrorGUI();
    ~Ondari_ErrorGUI() override;

    // Neither setter repaints: the editor makes the overlay visible after setting both.
    void setTitle (juce::String newTitle);
    void setMessage (juce::String newMessage);

    void paint (juce::Graphics& g) override;
    void resized() override;
    void buttonClicked (juce::Button* button) override;

private:
    juce::TextButton okButton;
    juce::String title;
    juce::String message;
    Ondari_LookAndFeel_Second dialogLookAndFeel;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Ondari_ErrorGUI)
};
