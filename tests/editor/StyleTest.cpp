/*
 * Checks the shared colours, the three shared fonts and the compiled-in pictures against literal
 * expected values. The fonts are compared with a typeface built directly from the embedded bytes,
 * by name, style and text width. The pictures are looked up by name, decoded through
 * juce::ImageCache and measured, so an asset replaced by one of another size fails here. The last
 * test shows that repeated requests share one set of pixels, which the knob frame test depends on
 * when it compares pixel addresses.
 */
#include "editor/Style.h"

#include <BinaryData.h>
#include <gtest/gtest.h>

TEST (Style, PaletteHoldsTheTranslucentBlues)
{
    // Expected values are 0xAARRGGBB, the layout getARGB returns: 60 % opacity is 0.6 * 255 = 153
    // = 0x99, 80 % is 204 = 0xCC and 40 % is 102 = 0x66.
    const struct { juce::Colour colour; juce::uint32 argb; } cases[] = {
        { colourTransparent, 0x00000000 }, { colourDarkBlue60, 0x99005DA3 }, { colourLightBlue80, 0xCC0DABFC },
        { colourLightBlue40, 0x660DABFC }, { colourNavy60, 0x99074474 },
    };

    for (auto& c : cases)
        EXPECT_EQ (c.colour.getARGB(), c.argb);
}

TEST (Style, FontsAreTheCompiledInTypefaceAtTheirHeights)
{
    // The shared fonts behave like pointers: they convert to const juce::Font& here, while their
    // members are reached with -> below.
    const struct { const juce::Font& font; float height; } cases[] = { { font14, 14.0f }, { font20, 20.0f }, { font30, 30.0f } };

    // Not installed on the test machines: the family can only come from the compiled-in data.
    const auto installedFamilies = juce::Font::findAllTypefaceNames();
    const auto installed = installedFamilies.contains ("Red Hat Display");

    const auto reference = juce::Typeface::createSystemTypefaceFor (BinaryData::RedHat_ttf, (size_t) BinaryData::RedHat_ttfSize);

    for (auto& c : cases)
    {
        EXPECT_FLOAT_EQ (c.font.getHeight(), c.height);
        EXPECT_EQ (c.font.getTypefaceName(), "Red Hat Display");
        EXPECT_EQ (c.font.getTypefaceName(), reference->getName());
        EXPECT_EQ (c.font.getTypefaceStyle(), reference->getStyle());
        EXPECT_FALSE (c.font.isBold());
        EXPECT_FALSE (c.font.isItalic());

        // The glyphs are the embedded face's, not a fallback's.
        const auto embedded = juce::Font (reference).withHeight (c.height);
        EXPECT_FLOAT_EQ (c.font.getStringWidthFloat ("Quelto Dry/Wet"), embedded.getStringWidthFloat ("Quelto Dry/Wet"));
        // The widths must also differ from the default sans-serif's at the same height, or the
        // equality above could hold for a fallback too.
        EXPECT_NE (c.font.getStringWidthFloat ("Quelto Dry/Wet"),
                   juce::Font (juce::Font::getDefaultSansSerifFontName(), c.height, juce::Font::plain).getStringWidthFloat ("Quelto Dry/Wet"));
    }

    // All three share one typeface.
    EXPECT_EQ (font14->getTypefacePtr(), font20->getTypefacePtr());
    EXPECT_EQ (font14->getTypefacePtr(), font30->getTypefacePtr());

    // Only a note: with the family installed, a matching name no longer proves that the embedded
    // data was used.
    if (installed)
        std::cout << "note: Red Hat Display is installed on this machine" << std::endl;
}

TEST (Style, EveryResourceDecodesToItsSize)
{
    // The knob strip holds 28448 / 224 = 127 square frames, numbered 0 to 126.
    const struct { const char* name; int width, height; } pictures[] = {
        { "background_png", 1305, 949 }, { "background_Ingles_png", 1305, 949 }, { "knob_png", 224, 28448 },
        { "on_png", 487, 487 }, { "off_png", 487, 487 }, { "overOn_png", 735, 735 }, { "overOff_png", 735, 735 },
        { "left_png", 2000, 2000 }, { "right_png", 2000, 2000 }, { "sine_png", 2166, 1193 }, { "square_png", 2166, 1193 },
        { "saw_png", 2166, 1193 }, { "triangle_png", 2166, 1193 }, { "scratchThat_png", 2166, 1193 },
        { "notInsane_png", 2166, 1193 }, { "back_png", 820, 312 }, { "menuHamburguesa_PNG", 55, 175 },
    };

    for (auto& p : pictures)
    {
        int size = 0;
        const auto* data = BinaryData::getNamedResource (p.name, size);
        ASSERT_NE (data, nullptr) << p.name;

        const auto image = juce::ImageCache::getFromMemory (data, size);
        ASSERT_TRUE (image.isValid()) << p.name;
        EXPECT_EQ (image.getWidth(), p.width) << p.name;
        EXPECT_EQ (image.getHeight(), p.height) << p.name;
    }

    // The 17 pictures above plus the typeface. A resource added without a row in the table changes
    // this count.
    EXPECT_EQ (BinaryData::namedResourceListSize, 18);

    // The typeface file of the pinned package (@expo-google-fonts/red-hat-display 0.4.1), a TrueType font.
    int fontSize = 0;
    const auto* fontData = static_cast<const unsigned char*> ((const void*) BinaryData::getNamedResource ("RedHat_ttf", fontSize));
    ASSERT_NE (fontData, nullptr);
    EXPECT_EQ (fontSize, 51684);
    EXPECT_EQ (juce::ByteOrder::bigEndianInt (fontData), 0x00010000u);
}

TEST (Style, RequestingAPictureTwiceSharesOneDecodedImage)
{
    const auto first = juce::ImageCache::getFromMemory (BinaryData::knob_png, BinaryData::knob_pngSize);
    const auto second = juce::ImageCache::getFromMemory (BinaryData::knob_png, BinaryData::knob_pngSize);

    ASSERT_TRUE (first.isValid());
    // Compares addresses, not pixels: equal pointers mean the second request decoded nothing anew.
    EXPECT_EQ (first.getPixelData(), second.getPixelData());
    EXPECT_EQ (first.getWidth(), 224);
    EXPECT_EQ (first.getHeight(), 28448);
}
