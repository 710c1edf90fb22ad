#pragma once

#include <juce_graphics/juce_graphics.h>

// The editor's shared style: the translucent palette and the three fonts cut from the compiled-in
// Red Hat Display typeface. Plain constants owned by the module; every drawing class reads them by name.
//
// The fonts are defined once (Style.cpp) and built during the module's static initialisation, so they work
// before any editor exists (a host that only scans the plug-in included). Their shared typeface is made on
// first use, which keeps the three independent of the order in which the module's statics are initialised.
// Do not read them from another static initialiser: use them from code that runs after the module is loaded.

inline const juce::Colour colourTransparent { (juce::uint32) 0x00000000 };
inline const juce::Colour colourDarkBlue60  = juce::Colour ((juce::uint32) 0xFF005DA3).withAlpha (0.6f);
inline const juce::Colour colourLightBlue80 = juce::Colour ((juce::uint32) 0xFF0DABFC).withAlpha (0.8f);
inline const juce::Colour colourLightBlue40 = juce::Colour ((juce::uint32) 0xFF0DABFC).withAlpha (0.4f);
inline const juce::Colour colourNavy60      = juce::Colour ((juce::uint32) 0xFF074474).withAlpha (0.6f);

extern const juce::Font font14;
extern const juce::Font font20;
extern const juce::Font font30;
