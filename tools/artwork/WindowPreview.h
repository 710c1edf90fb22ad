#pragma once

#include <juce_graphics/juce_graphics.h>

// A picture of the whole window at one zoom, put together the way the editor shows it: the background
// stretched over the window, the knob frames, switches, arrows, wave picture and menu button scaled into
// their controls' bounds, and the list and button texts as the look-and-feels draw them. For docs/ only.
namespace WindowPreview
{
    struct Pictures
    {
        juce::Image background, knobStrip, on, off, overOff, left, right, wave, menu;
    };

    juce::Image render (const Pictures&, int width, int height, bool english);
}
