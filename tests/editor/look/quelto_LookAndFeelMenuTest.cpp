#include "editor/Style.h"
#include "editor/look/quelto_LookAndFeelMenu.h"
#include "tests/editor/look/RecordingGraphics.h"

#include <gtest/gtest.h>

namespace
{
    void expectRect (juce::Rectangle<float> actual, juce::Rectangle<float> expected)
    {
        EXPECT_NEAR (actual.getX(), expected.getX(), 1.0e-3f);
        EXPECT_NEAR (actual.getY(), expected.getY(), 1.0e-3f);
        EXPECT_NEAR (actual.getWidth(), expected.getWidth(), 1.0e-3f);
        EXPECT_NEAR (actual.getHeight(), expected.getHeight(), 1.0e-3f);
    }

    // A 2-pixel stroke of a right-pointing chevron of height arrowH whose left edge is x, centred on cy.
    juce::Rectangle<float> chevronBounds (float x, float cy, float arrowH)
    {
        juce::Path line;
        line.startNewSubPath (x, cy - 0.5f * arrowH);
        line.lineTo (x + 0.6f * arrowH, cy);
        line.lineTo (x, cy + 0.5f * arrowH);
        juce::Path stroked;
        juce::PathStrokeType (2.0f).createStrokedPath (stroked, line);
        return stroked.getBounds();
    }
}

TEST (quelto_LookAndFeelMenu, MenuRowsAreLightBlueOverNavy)
{
    quelto_LookAndFeelMenu lookAndFeel;

    for (auto id : { juce::PopupMenu::backgroundColourId, juce::PopupMenu::textColourId,
                     juce::PopupMenu::headerTextColourId, juce::PopupMenu::highlightedTextColourId })
        EXPECT_EQ (lookAndFeel.findColour (id).getARGB(), 0xFF1A4473u);

    const struct { bool highlighted, ticked; juce::uint32 fill, textColour; } cases[] = {
        { false, false, 0xFF0DABFC, 0xFF074474 },
        { true, false, 0xCC0DABFC, 0xFF074474 },
        { false, true, 0xFF0DABFC, 0x99074474 },
    };

    for (auto& c : cases)
    {
        RecordingGraphics recorder;
        juce::Graphics g (recorder);
        lookAndFeel.drawPopupMenuItem (g, { 0, 0, 200, 24 }, false, true, c.highlighted, c.ticked, false, "Ayuda", {}, nullptr, nullptr);

        const auto rects = recorder.callsOf (RecordingGraphics::Kind::rectangle);
        ASSERT_EQ (rects.size(), 1u);
        expectRect (rects[0].bounds, { 0.0f, 0.0f, 200.0f, 23.0f });
        EXPECT_EQ (rects[0].colour.getARGB(), c.fill);

        const auto glyphs = recorder.callsOf (RecordingGraphics::Kind::glyph);
        const auto expected = fittedGlyphPositions (font14, "Ayuda", { 10, 1, 190, 24 });
        ASSERT_EQ (glyphs.size(), expected.size());
        EXPECT_NEAR (glyphs[0].bounds.getX(), expected[0].x, 1.0e-3f);
        EXPECT_NEAR (glyphs[0].bounds.getY(), expected[0].y, 1.0e-3f);
        EXPECT_EQ (glyphs[0].colour.getARGB(), c.textColour);
        EXPECT_EQ (glyphs[0].font, font14);

        // A row without a sub-menu shows no chevron.
        EXPECT_TRUE (recorder.callsOf (RecordingGraphics::Kind::path).empty());
    }
}

TEST (quelto_LookAndFeelMenu, SubMenuRowsEndInANavyChevron)
{
    quelto_LookAndFeelMenu lookAndFeel;
    const auto arrowH = 0.6f * lookAndFeel.getPopupMenuFont().getAscent();
    ASSERT_GT ((int) arrowH, 2);

    const struct { juce::Rectangle<int> area; float expectedX; } cases[] = {
        { { 0, 0, 200, 24 }, 200.0f - (float) (int) arrowH },
        { { 0, 0, 180, 31 }, 180.0f - (float) (int) arrowH },
        // Text rectangle narrower than the chevron's strip: the chevron starts at the text's left edge.
        { { 0, 0, 12, 24 }, 10.0f },
    };

    for (auto& c : cases)
    {
        for (auto highlighted : { false, true })
        {
            RecordingGraphics recorder;
            juce::Graphics g (recorder);
            lookAndFeel.drawPopupMenuItem (g, c.area, false, true, highlighted, false, true, "Vista", {}, nullptr, nullptr);

            const auto paths = recorder.callsOf (RecordingGraphics::Kind::path);
            ASSERT_EQ (paths.size(), 1u);
            expectRect (paths[0].bounds, chevronBounds (c.expectedX, (float) (1 + c.area.getHeight() / 2), arrowH));
            EXPECT_EQ (paths[0].colour.getARGB(), 0xFF074474u);
        }
    }
}
