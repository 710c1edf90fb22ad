/*
 * Paints two headed groups of credit rows at fixed heights, choosing the headings by the english
 * flag.
 */
#include "editor/overlays/Ondari_Info.h"

#include "editor/Style.h"
#include "editor/overlays/OverlayScheme.h"

namespace
{
    // The teams of the maker; the same in both languages.
    const char* const developmentRows[] = {
        "Audio engine — Orvane Sound Labs",
        "Distortion algorithms — Orvane Sound Labs",
        "LFO and modulation — Orvane Sound Labs",
        "Oversampling — Orvane Sound Labs",
        "User interface — Orvane Sound Labs",
        "Presets and testing — Orvane Sound Labs",
    };

    const char* const designRow = "Visual design — Orvane Sound Labs";

    void drawRow (juce::Graphics& g, const juce::String& text, int y)
    {
        // Long text is shortened with an ellipsis instead of wrapping, so each entry must fit one
        // row.
        g.drawText (text, juce::Rectangle<int> (10, y, 370, 20).toFloat(), juce::Justification::left, true);
    }
}

void Ondari_Info::paint (juce::Graphics& g)
{
    g.setColour (OverlayScheme::textColour);
    g.setFont (font20);
    drawRow (g, english ? "Development" : "Desarrollo", 10);
    drawRow (g, english ? juce::String ("Design") : juce::String::fromUTF8 ("Diseño"), 170);

    g.setFont (font14);
    // Six rows run from 30 to 130. A seventh would still fit at 150, but an eighth would land on
    // the heading at 170.
    auto y = 30;

    for (auto* row : developmentRows)
    {
        // The rows contain a non-ASCII dash, so they must be decoded as UTF-8.
        drawRow (g, juce::String::fromUTF8 (row), y);
        y += 20;
    }

    drawRow (g, juce::String::fromUTF8 (designRow), 190);
}

void Ondari_Info::resized() {}
