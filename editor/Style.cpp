/*
 * Maps a StyleFont's size to one of three fonts in a function-local static, so handles of equal
 * size yield a reference to the same juce::Font.
 */
#include "editor/Style.h"

#include <BinaryData.h>

namespace
{
    struct StyleFonts
    {
        StyleFonts()
            : typeface (juce::Typeface::createSystemTypefaceFor (BinaryData::RedHat_ttf, (size_t) BinaryData::RedHat_ttfSize)),
              height14 (juce::Font (typeface).withHeight (14.0f)),
              height20 (juce::Font (typeface).withHeight (20.0f)),
              height30 (juce::Font (typeface).withHeight (30.0f))
        {
        }

        // Registering the typeface from memory makes the family available without installing the file.
        juce::Typeface::Ptr typeface;
        // Must stay below typeface: members initialise in declaration order, and each font is made
        // from it.
        juce::Font height14, height20, height30;
    };

    const StyleFonts& styleFonts()
    {
        static const StyleFonts fonts;
        return fonts;
    }
}

const juce::Font& StyleFont::get() const
{
    const auto& fonts = styleFonts();

    switch (size)
    {
        case Size::height20: return fonts.height20;
        case Size::height30: return fonts.height30;
        // Falls out to the return below, so the function has a result on every path.
        case Size::height14: break;
    }

    return fonts.height14;
}
