#pragma once

#include <juce_graphics/juce_graphics.h>

// Writes a picture as an indexed PNG (a palette of at most 256 colours, with a transparency chunk when the
// picture has alpha): a fraction of the size of a true-colour file, which keeps the plug-in binary small.
// The palette comes from a deterministic median cut over the picture's colours.
namespace IndexedPngWriter
{
    bool write (const juce::Image& image, const juce::File& file);
}
