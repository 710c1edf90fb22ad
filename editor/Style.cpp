#include "editor/Style.h"

#include <BinaryData.h>

namespace
{
    // The compiled-in face, made from memory the first time a glyph or a metric is needed. Making it during
    // the module's static initialisation would read the platform's font configuration through framework
    // statics of other files that may not be initialised yet (on Linux the FreeType list parses fonts.conf
    // through juce::XmlElement and crashed a test binary whose link order put this file first).
    juce::Typeface* compiledInTypeface()
    {
        static const juce::Typeface::Ptr typeface
            = juce::Typeface::createSystemTypefaceFor (BinaryData::RedHat_ttf, (size_t) BinaryData::RedHat_ttfSize);
        return typeface.get();
    }

    // Stands for the compiled-in face inside the three font constants, so that they can be built at load
    // time while the face itself is made on first use. Carries the family and style the face reports.
    class CompiledInTypeface : public juce::Typeface
    {
    public:
        CompiledInTypeface() : juce::Typeface ("Red Hat Display", "Medium") {}

        float getAscent() const override                 { return compiledInTypeface()->getAscent(); }
        float getDescent() const override                { return compiledInTypeface()->getDescent(); }
        float getHeightToPointsFactor() const override   { return compiledInTypeface()->getHeightToPointsFactor(); }
        float getStringWidth (const juce::String& text) override { return compiledInTypeface()->getStringWidth (text); }
        bool isHinted() const override                   { return compiledInTypeface()->isHinted(); }

        void getGlyphPositions (const juce::String& text, juce::Array<int>& glyphs, juce::Array<float>& xOffsets) override
        {
            compiledInTypeface()->getGlyphPositions (text, glyphs, xOffsets);
        }

        bool getOutlineForGlyph (int glyphNumber, juce::Path& path) override
        {
            return compiledInTypeface()->getOutlineForGlyph (glyphNumber, path);
        }

        juce::EdgeTable* getEdgeTableForGlyph (int glyphNumber, const juce::AffineTransform& transform,
                                               float fontHeight) override
        {
            return compiledInTypeface()->getEdgeTableForGlyph (glyphNumber, transform, fontHeight);
        }
    };

    juce::Font makeStyleFont (float height)
    {
        static const juce::Typeface::Ptr face = new CompiledInTypeface();
        return juce::Font (face).withHeight (height);
    }
}

const juce::Font font14 = makeStyleFont (14.0f);
const juce::Font font20 = makeStyleFont (20.0f);
const juce::Font font30 = makeStyleFont (30.0f);
