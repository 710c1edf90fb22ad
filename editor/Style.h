#pragma once

#include <juce_graphics/juce_graphics.h>

// The editor's shared style: the translucent palette and the three fonts cut from the compiled-in
// Red Hat Display typeface. Constants owned by the module; every drawing class reads them by name.
//
// The palette is plain data. The fonts are built on first use, not while the module is loaded: building
// a typeface parses the system's font configuration through framework objects that may not be initialised
// yet at that point (a crash on load in a host that only scans the plug-in). A first use from any thread is
// safe, the three share one typeface, and they are released when the module unloads.
// Use them wherever a juce::Font is taken: g.setFont (font14), label.setFont (font20); members through
// the arrow: font14->getHeight().

// The opaque blues the drawing classes use as they are; the translucent palette is made from them.
inline const juce::Colour colourDarkBlue  { (juce::uint32) 0xFF005DA3 };
inline const juce::Colour colourLightBlue { (juce::uint32) 0xFF0DABFC };
inline const juce::Colour colourNavy      { (juce::uint32) 0xFF074474 };
// The overlays' text and the fill of their dialog buttons.
inline const juce::Colour colourPaleCyan  { (juce::uint32) 0xFF82FCFD };

inline const juce::Colour colourTransparent { (juce::uint32) 0x00000000 };
inline const juce::Colour colourDarkBlue60  = colourDarkBlue.withAlpha (0.6f);
inline const juce::Colour colourLightBlue80 = colourLightBlue.withAlpha (0.8f);
inline const juce::Colour colourLightBlue40 = colourLightBlue.withAlpha (0.4f);
inline const juce::Colour colourNavy60      = colourNavy.withAlpha (0.6f);

// One of the style fonts: stands for a juce::Font of the compiled-in typeface at a fixed height.
class StyleFont
{
public:
    enum class Size { height14, height20, height30 };

    constexpr explicit StyleFont (Size sizeToUse) noexcept : size (sizeToUse) {}

    const juce::Font& get() const;
    operator const juce::Font&() const { return get(); }
    const juce::Font* operator->() const { return &get(); }

private:
    Size size;
};

inline constexpr StyleFont font14 { StyleFont::Size::height14 };
inline constexpr StyleFont font20 { StyleFont::Size::height20 };
inline constexpr StyleFont font30 { StyleFont::Size::height30 };
