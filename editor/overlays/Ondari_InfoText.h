#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

// The help text that scrolls inside the help overlay's viewport: three headed paragraphs on distortion,
// LFO and oversampling. The overlay owns it and sets its language before each paint.
class Ondari_InfoText : public juce::Component
{
public:
    Ondari_InfoText() = default;
    ~Ondari_InfoText() override = default;

    void paint (juce::Graphics& g) override;
    void resized() override;

    // Written only by the help overlay, from "skin", at each of its paints.
    bool english = false;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Ondari_InfoText)
};
