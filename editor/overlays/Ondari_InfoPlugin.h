#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include "editor/overlays/Ondari_InfoText.h"

class OndariAudioProcessor;

// The help overlay: over the dimmed editor, a box titled with the product name and the scrolling help
// text in the current language. The editor owns it; the hamburger menu shows it and "x" hides it.
class Ondari_InfoPlugin : public juce::Component,
                          public juce::Button::Listener
{
public:
    explicit Ondari_InfoPlugin (OndariAudioProcessor& processor);
    ~Ondari_InfoPlugin() override;

    void paint (juce::Graphics& g) override;
    void resized() override;
    void buttonClicked (juce::Button* button) override;

private:
    juce::TextButton closeButton;
    juce::Viewport viewport;
    // Viewed, not owned, by the viewport.
    Ondari_InfoText helpText;
    OndariAudioProcessor* processor;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Ondari_InfoPlugin)
};
