#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include "editor/overlays/Ondari_Info.h"

class OndariAudioProcessor;

// The credits overlay: over the dimmed editor, a box with the title, the wordmark, the scrolling credits
// list, the version and the maker. The editor owns it; the hamburger menu shows it and "x" hides it.
class Ondari_Credits : public juce::Component,
                       public juce::Button::Listener
{
public:
    explicit Ondari_Credits (OndariAudioProcessor& processor);
    ~Ondari_Credits() override;

    void paint (juce::Graphics& g) override;
    void resized() override;
    void buttonClicked (juce::Button* button) override;

private:
    juce::TextButton closeButton;
    juce::Image wordmarkImage;
    juce::ImageComponent wordmarkPicture;
    juce::Viewport viewport;
    // Viewed, not owned, by the viewport.
    Ondari_Info creditsList;
    OndariAudioProcessor* processor;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Ondari_Credits)
};
