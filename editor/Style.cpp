#include "editor/Style.h"

#include <BinaryData.h>

namespace
{
    // One typeface for the three fonts, built the first time a font asks for it. Registering it from memory
    // makes the family available without installing the file.
    juce::Typeface::Ptr compiledInTypeface()
    {
        static const juce::Typeface::Ptr typeface
            = juce::Typeface::createSystemTypefaceFor (BinaryData::RedHat_ttf, (size_t) BinaryData::RedHat_ttfSize);
        return typeface;
    }

    juce::Font makeStyleFont (float height)
    {
        return juce::Font (compiledInTypeface()).withHeight (height);
    }
}

const juce::Font font14 = makeStyleFont (14.0f);
const juce::Font font20 = makeStyleFont (20.0f);
const juce::Font font30 = makeStyleFont (30.0f);
