/*
 * Checks the menu look-and-feel's popup colours, its rows and the chevron that ends a sub-menu
 * row. Plain rows go through expectPopupRow, which accepts no path at all, so sub-menu rows are
 * drawn and checked directly. The chevron's size is derived from the popup font's ascent, as a
 * literal would break with another font.
 */
#include "editor/Style.h"
#include "editor/look/quelto_LookAndFeelMenu.h"
#include "tests/editor/look/RecordingGraphics.h"

#include <gtest/gtest.h>

namespace
{
    // A 2-pixel stroke of a right-pointing chevron of height arrowH whose left edge is x, centred on cy.
    juce::Rectangle<float> chevronBounds (float x, float cy, float arrowH)
    {
        // With arrowH = 10 the points are (x, cy - 5), (x + 6, cy) and (x, cy + 5).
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

    // A tick lowers the text's alpha from 0xFF to 0x99, the reverse of the other two
    // look-and-feels, where it makes the text opaque.
    const PopupRowCase cases[] = {
        { false, false, 0xFF0DABFC, 0xFF074474 },
        { true, false, 0xCC0DABFC, 0xFF074474 },
        { false, true, 0xFF0DABFC, 0x99074474 },
    };

    // A row without a sub-menu shows no chevron.
    for (auto& c : cases)
    {
        const auto glyphs = expectPopupRow (lookAndFeel, c, "Ayuda", false, 23.0f, font14);
        ASSERT_FALSE (glyphs.empty());
        EXPECT_EQ (glyphs[0].font, font14);
    }
}

TEST (quelto_LookAndFeelMenu, SubMenuRowsEndInANavyChevron)
{
    quelto_LookAndFeelMenu lookAndFeel;
    const auto arrowH = 0.6f * lookAndFeel.getPopupMenuFont().getAscent();
    // The last case below has a text rectangle only 12 - 10 = 2 pixels wide, and the strip must be
    // wider than that for the case to mean anything.
    ASSERT_GT ((int) arrowH, 2);

    // The strip's width is arrowH cut to a whole number: 8.9 would take 8 pixels and start at 200
    // - 8 = 192.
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
            // The text rectangle starts at y = 1 and keeps the row's height, and the halving is an
            // integer division: 24 gives 1 + 12 = 13 and 31 gives 1 + 15 = 16.
            expectRect (paths[0].bounds, chevronBounds (c.expectedX, (float) (1 + c.area.getHeight() / 2), arrowH));
            EXPECT_EQ (paths[0].colour.getARGB(), 0xFF074474u);
        }
    }
}
