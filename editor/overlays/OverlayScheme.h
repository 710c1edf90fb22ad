#pragma once

#include "editor/Style.h"

#include <juce_gui_basics/juce_gui_basics.h>

// What the four overlays share: the dimmed editor beneath them, their box and text colours and the set-up of
// their buttons.
namespace OverlayScheme
{
    inline const juce::Colour boxColour { 0xFF11305F };
    inline const juce::Colour textColour = colourPaleCyan;

    // Dims the whole overlay, fills the box and leaves the text colour set for what follows.
    void paintGround (juce::Graphics& g, juce::Rectangle<int> box);

    // A button that shows a hand cursor and reports its clicks to the overlay that owns it.
    void setUpButton (juce::Component& overlay, juce::Button& button, const juce::String& text,
                      bool clickingTogglesState, juce::Button::Listener& listener);
}
