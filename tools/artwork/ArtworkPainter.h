#pragma once

#include <juce_graphics/juce_graphics.h>

// Draws Quelto's seventeen pictures: the two window backgrounds (their frames placed from the editor's layout
// at the largest zoom, the preset bar's fitted to every zoom), the knob filmstrip, the switches, the arrows,
// the six wave pictures, the wordmark card and the menu button. Every caption is set in the typeface it is
// given.
class ArtworkPainter
{
public:
    explicit ArtworkPainter (juce::Typeface::Ptr typefaceToUse);

    static constexpr int knobFrames = 127;
    static constexpr int knobFrameSide = 224;

    juce::Image background (bool english) const;
    juce::Image knobStrip() const;
    juce::Image powerSwitch (bool lit) const;
    juce::Image oversamplingButton (bool lit) const;
    juce::Image arrow (bool pointsLeft) const;
    juce::Image wave (int shape) const;
    juce::Image wordmarkCard() const;
    juce::Image menuButton() const;

private:
    juce::Font font (float height, float kerning = 0.0f) const;

    void drawLogo (juce::Graphics&, juce::Point<float> centre, float radius, float lineThickness) const;
    void drawKnobSocket (juce::Graphics&, juce::Rectangle<int> knob) const;

    juce::Typeface::Ptr typeface;
};
