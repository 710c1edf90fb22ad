/*
 * Checks the help overlay: where its box, title, rule, close button and viewport sit at two window
 * sizes, and whether its scrolling text reads as expected in English and Spanish. expectedHelpText
 * draws the text a second time from the tables of sections, and showsText compares what the
 * viewport shows at a given scroll position with the matching slice of that drawing. The language
 * is set on the processor and shows at the next paint, so each comparison renders afresh.
 */
#include "editor/overlays/Ondari_InfoPlugin.h"

#include "processor/OndariAudioProcessor.h"
#include "tests/support/OverlayTestSupport.h"

#include <gtest/gtest.h>

using namespace OverlayTestSupport;

namespace
{
    // Everything keeps a fixed distance from the truncated halves of the size. The viewport starts
    // 190 px left of the centre and 70 px above it: 326 - 190 = 136 and 237 - 70 = 167, or 299 and
    // 286 at the larger size.
    struct HelpPlacement
    {
        int width, height;
        juce::Rectangle<int> box, titleRow, close, viewport;
        int ruleY, ruleLeft, ruleRight;
    };

    void PrintTo (const HelpPlacement& placement, std::ostream* os)
    {
        *os << placement.width << " x " << placement.height;
    }

    class HelpOverlayPlacement : public ::testing::TestWithParam<HelpPlacement>
    {
    protected:
        OndariAudioProcessor processor;
        Ondari_InfoPlugin overlay { processor };
    };

    TEST_P (HelpOverlayPlacement, LaysOutAndPaintsFromItsOwnHalves)
    {
        const auto& expected = GetParam();
        overlay.setBounds (0, 0, expected.width, expected.height);
        overlay.setVisible (true);

        auto* close = findButton (overlay, "x");
        auto* viewport = findChild<juce::Viewport> (overlay);
        ASSERT_TRUE (close != nullptr && viewport != nullptr);
        EXPECT_EQ (close->getBounds(), expected.close);
        EXPECT_EQ (viewport->getBounds(), expected.viewport);
        ASSERT_NE (viewport->getViewedComponent(), nullptr);
        // This size has to match the image made by expectedHelpText, because the two are compared
        // pixel position by pixel position.
        EXPECT_EQ (viewport->getViewedComponent()->getBounds(), juce::Rectangle<int> (0, 0, 370, 350));

        const auto image = renderOver (overlay, juce::Colours::white);
        EXPECT_EQ (boundsOfColour (image, boxColour), expected.box);
        EXPECT_NEAR (image.getPixelAt (2, 2).getRed(), 127, 2);

        const auto titleArea = expected.titleRow.expanded (0, 4);
        const auto title = renderText (expected.width, expected.height, boxColour, "Quelto", compiledInFont (20.0f),
                                       expected.titleRow, juce::Justification::centred);
        EXPECT_TRUE (sameRegion (image, titleArea, title, titleArea.getPosition()));

        // The strip covers y 153 to 161 at the smaller size, between the title row, which ends at
        // 147, and the viewport at 167, so the rule is the only ink expected in it.
        const auto rule = inkBounds (image, { expected.box.getX(), expected.ruleY - 4, 400, 8 }, boxColour, 40);
        EXPECT_EQ (rule.getX(), expected.ruleLeft);
        EXPECT_NEAR (rule.getRight(), expected.ruleRight, 1);
        EXPECT_FLOAT_EQ (rule.toFloat().getCentreY(), (float) expected.ruleY);
    }

    INSTANTIATE_TEST_SUITE_P (
        Sizes, HelpOverlayPlacement,
        ::testing::Values (
            HelpPlacement { 652, 474, { 126, 112, 400, 250 }, { 226, 127, 200, 20 }, { 491, 115, 30, 30 },
                            { 136, 167, 380, 180 }, 157, 136, 516 },
            HelpPlacement { 979, 712, { 289, 231, 400, 250 }, { 389, 246, 200, 20 }, { 654, 234, 30, 30 },
                            { 299, 286, 380, 180 }, 276, 299, 679 }));

    // headingY is the top of the heading's 20 px row, while baseline is where the first line of
    // the paragraph stands, 40 px further down in each entry.
    struct Section
    {
        const char* heading;
        int headingY;
        int baseline;
        // Holds UTF-8 bytes, as the heading does, so both go through juce::String::fromUTF8; the
        // plain constructor from const char* is meant for ASCII and would garble the accents.
        const char* paragraph;
    };

    using Sections = std::array<Section, 3>;

    // The wording is compared as drawn text, so an edit to the overlay's help, down to a comma,
    // has to be repeated here.
    const Sections englishSections { {
        { "Distortion", 10, 50,
          "Choose between four different types of distortion among which you can find distortion by frequency bands, distortion by amplitude bands, linear distortion and bit reduction. You can also modify how much distortion you want to add to your sound with the slider located in this section." },
        { "LFO", 110, 150,
          "In this section you can modulate the amplitude of your sound with 6 different types of waves, among which you can find the 4 most basic waves along with 2 modeled by the Orvane Sound Labs team. With the knob located in this section, you can modify the modulation speed of the LFO which goes from 0.1 Hz to 20 Hz." },
        { "Oversampling", 220, 260,
          "Because Quelto is a distortion plug-in, your sound may generate Aliasing at some point, so to avoid this problem and improve the quality of your sound, the Orvane Sound Labs team puts at your disposal an Oversampling module which you can activate at any time. Note: This feature consumes a greater amount of processing power from your computer." },
    } };

    // The second and third sections sit 10 px lower than in English, at 120 and 230 instead of 110
    // and 220, so the two tables cannot share their positions.
    const Sections spanishSections { {
        { "Distorsión", 10, 50,
          "Elige entre cuatro diferentes tipos de distorsión entre las cuales podrás encontrar distorsión por bandas de frecuencia, distorsión por bandas de amplitud, distorsión lineal y bit reduction. Además puedes modificar qué tanta distorsión quieres añadir a tu sonido con el slider ubicado en esta sección." },
        { "LFO", 120, 160,
          "En esta sección puedes modular la amplitud de tu sonido con 6 diferentes tipos de ondas entre las cuales puedes encontrar las 4 ondas más básicas junto con 2 modeladas por el equipo de Orvane Sound Labs. Con el knob ubicado es esta sección modifica la velocidad de modulación del LFO el cual va de 0.1 Hz a 20 Hz." },
        { "Oversampling", 230, 270,
          "Debido a que Quelto es un plug-in de distorsión puede que en algún momento tu sonido genere Aliasing por lo que para evitar este problema y mejorar la calidad de tu sonido el equipo de Orvane Sound Labs pone a tu disposición un módulo de Oversampling el cual puedes activar en cualquier momento. Nota: Esta función consume una mayor cantidad de poder de procesamiento a tu computadora." },
    } };

    // The whole help text as it should read, on the box's ground, in the text's own coordinates.
    juce::Image expectedHelpText (const Sections& sections)
    {
        juce::Image image (juce::Image::ARGB, 370, 350, true);
        juce::Graphics g (image);
        // The ground goes in first because the soft edges of the glyphs are blended with it; on a
        // transparent image they would come out in other shades.
        g.fillAll (boxColour);
        g.setColour (textColour);

        for (const auto& section : sections)
        {
            g.setFont (compiledInFont (20.0f));
            g.drawText (juce::String::fromUTF8 (section.heading),
                        juce::Rectangle<float> (10.0f, (float) section.headingY, 370.0f, 20.0f),
                        juce::Justification::left, true);
            g.setFont (compiledInFont (14.0f));
            // The y is the baseline of the first line, not a top edge. Lines wrap at 355 px from x
            // 10, so they end by 365, inside the 370 px image.
            g.drawMultiLineText (juce::String::fromUTF8 (section.paragraph), 10, section.baseline, 355,
                                 juce::Justification::horizontallyJustified, 0.0f);
        }

        return image;
    }

    class HelpOverlay : public ::testing::Test
    {
    protected:
        void SetUp() override
        {
            overlay.setBounds (0, 0, 652, 474);
            overlay.setVisible (true);
            viewport = findChild<juce::Viewport> (overlay);
            ASSERT_NE (viewport, nullptr);
        }

        // Whether the viewport, scrolled to y, shows that part of the expected text (its scroll bar aside).
        bool showsText (const Sections& sections, int scrollY)
        {
            viewport->setViewPosition (0, scrollY);
            const auto image = renderOver (overlay, juce::Colours::white);
            const auto shown = viewport->getBounds().withWidth (370);
            // The last argument picks the slice of the expected text: at scroll 170 the viewport's
            // 180 rows are compared with rows 170 to 350.
            return sameRegion (image, shown, expectedHelpText (sections), { 0, scrollY });
        }

        OndariAudioProcessor processor;
        Ondari_InfoPlugin overlay { processor };
        juce::Viewport* viewport = nullptr;
    };

    TEST_F (HelpOverlay, TextFollowsTheLanguageAtTheNextPaint)
    {
        // The text is taller than the viewport: the last section shows only once scrolled to the end.
        ASSERT_EQ (viewport->getViewedComponent()->getHeight() - viewport->getHeight(), 170);

        // The third pass goes back to Spanish, so a text that could change only once would be
        // caught. Scrolls 0 and 170 show rows 0 to 180 and 170 to 350, which together cover the
        // whole text.
        for (const auto english : { false, true, false })
        {
            setEnglish (processor, english);
            const auto& sections = english ? englishSections : spanishSections;
            EXPECT_TRUE (showsText (sections, 0)) << (english ? "English" : "Spanish") << ", top";
            EXPECT_TRUE (showsText (sections, 170)) << (english ? "English" : "Spanish") << ", end";
        }
    }

    TEST_F (HelpOverlay, CloseButtonHidesAndDimmedClicksDoNotReachBeneath)
    {
        DesktopStage stage (overlay, 652, 474);
        overlay.setVisible (true);

        stage.click ({ 20, 20 });
        // Inside the box, whose bottom is at 362, but left of the viewport at 136 and off the
        // close button.
        stage.click ({ 130, 355 });
        EXPECT_EQ (stage.clicksBeneath, 0);
        EXPECT_TRUE (overlay.isVisible());

        stage.click (findButton (overlay, "x")->getBounds().getCentre());
        EXPECT_FALSE (overlay.isVisible());

        overlay.setVisible (true);
        stage.click (findButton (overlay, "x")->getBounds().getCentre());
        EXPECT_FALSE (overlay.isVisible()) << "the toggling close button closes on every click";
    }
}
