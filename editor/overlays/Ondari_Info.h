#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

// The credits list that scrolls inside the credits overlay's viewport; the overlay owns it and sets its
// language before each paint.
class Ondari_Info : public juce::Component
{
public:
    Ondari_Info() = default;
    ~Ondari_Info() override = default;

    void paint (juce::Graphics& g) override;
    void resized() override;

    // Written only by the credits overlay, from "skin", at each of its paints.
    bool english = false;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Ondari_Info)
};
