/*
 * Paints headed help paragraphs from one of two constant tables, one per language. The english
 * flag selects the table at each paint, and each entry carries its own vertical positions, so
 * nothing is measured or flowed: text and positions have to be edited together.
 */
#include "editor/overlays/Ondari_InfoText.h"

#include "editor/Style.h"
#include "editor/overlays/OverlayScheme.h"

namespace
{
    // One heading with its paragraph; positions are pixels from the top of the component.
    struct Section
    {
        const char* heading;
        int headingY;
        // Baseline of the paragraph's first line, not its top. Each entry keeps it 40 below
        // headingY: the heading row takes 20, and the rest leaves room for the first line's
        // ascent.
        int baseline;
        const char* paragraph;
    };

    // A paragraph that grows by a line does not push the next section down; the later headingY and
    // baseline values must be raised by hand. The component's height, set by the help overlay,
    // limits how far the last paragraph can run.
    const Section englishSections[] = {
        { "Distortion", 10, 50,
          "Choose between four different types of distortion among which you can find distortion by frequency "
          "bands, distortion by amplitude bands, linear distortion and bit reduction. You can also modify how "
          "much distortion you want to add to your sound with the slider located in this section." },
        { "LFO", 110, 150,
          "In this section you can modulate the amplitude of your sound with 6 different types of waves, among "
          "which you can find the 4 most basic waves along with 2 modeled by the Orvane Sound Labs team. With "
          "the knob located in this section, you can modify the modulation speed of the LFO which goes from "
          "0.1 Hz to 20 Hz." },
        { "Oversampling", 220, 260,
          "Because Quelto is a distortion plug-in, your sound may generate Aliasing at some point, so to avoid "
          "this problem and improve the quality of your sound, the Orvane Sound Labs team puts at your "
          "disposal an Oversampling module which you can activate at any time. Note: This feature consumes a "
          "greater amount of processing power from your computer." },
    };

    // The Spanish paragraphs run longer, so their later sections sit 10 px lower.
    const Section spanishSections[] = {
        { "Distorsión", 10, 50,
          "Elige entre cuatro diferentes tipos de distorsión entre las cuales podrás encontrar distorsión por "
          "bandas de frecuencia, distorsión por bandas de amplitud, distorsión lineal y bit reduction. Además "
          "puedes modificar qué tanta distorsión quieres añadir a tu sonido con el slider ubicado en esta "
          "sección." },
        { "LFO", 120, 160,
          "En esta sección puedes modular la amplitud de tu sonido con 6 diferentes tipos de ondas entre las "
          "cuales puedes encontrar las 4 ondas más básicas junto con 2 modeladas por el equipo de Orvane Sound "
          "Labs. Con el knob ubicado es esta sección modifica la velocidad de modulación del LFO el cual va de "
          "0.1 Hz a 20 Hz." },
        { "Oversampling", 230, 270,
          "Debido a que Quelto es un plug-in de distorsión puede que en algún momento tu sonido genere Aliasing "
          "por lo que para evitar este problema y mejorar la calidad de tu sonido el equipo de Orvane Sound Labs "
          "pone a tu disposición un módulo de Oversampling el cual puedes activar en cualquier momento. Nota: "
          "Esta función consume una mayor cantidad de poder de procesamiento a tu computadora." },
    };
}

void Ondari_InfoText::paint (juce::Graphics& g)
{
    g.setColour (OverlayScheme::textColour);

    // The conditional yields an array only while both tables have the same number of entries. With
    // different lengths they would decay to pointers, and the loop would not compile.
    for (const auto& section : english ? englishSections : spanishSections)
    {
        // Set again for every section, because the paragraph of the previous one left the smaller
        // font selected.
        g.setFont (font20);
        g.drawText (juce::String::fromUTF8 (section.heading),
                    juce::Rectangle<int> (10, section.headingY, 370, 20).toFloat(),
                    juce::Justification::left, true);

        g.setFont (font14);
        // Wraps at 355 px from x = 10, so lines end at 365, just inside the 370 px width the
        // overlay gives this component. Headings and paragraphs are decoded as UTF-8 for the
        // accented Spanish letters.
        g.drawMultiLineText (juce::String::fromUTF8 (section.paragraph), 10, section.baseline, 355,
                             juce::Justification::horizontallyJustified, 0.0f);
    }
}

// There are no child components to place.
void Ondari_InfoText::resized() {}
