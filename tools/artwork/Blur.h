#pragma once

#include <juce_graphics/juce_graphics.h>

// A soft glow for the artwork: three passes of a box blur approximate a Gaussian. Integer arithmetic, so the
// pictures come out byte for byte the same on every run.
namespace Blur
{
    // Returns a blurred copy of an ARGB image (premultiplied pixels, as the framework keeps them).
    juce::Image blurred (const juce::Image& source, int radius);
}
