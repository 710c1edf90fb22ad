/*
 * Checks the second look-and-feel's popup rows, popup outline, combo box chevron, buttons and
 * labels through recorded drawing calls. Rows go through the shared expectPopupRow, while the
 * button and the label are painted whole so that they fetch their fonts and colours themselves.
 * Buttons keep the framework's drawing with other colours, whereas labels use the same bold
 * "font1" as the general look-and-feel.
 */
#include "editor/Style.h"
#include "editor/look/Ondari_LookAndFeel_Second.h"
#include "tests/editor/look/RecordingGraphics.h"

#include <gtest/gtest.h>

TEST (Ondari_LookAndFeel_Second, PresetRowsFillTheirWholeHeightInNavy)
{
    Ondari_LookAndFeel_Second lookAndFeel;

    // Highlighting lowers the fill's alpha from 0xFF to 0x99, and a tick raises the text's from
    // 0x66 to 0xFF. The last row has both, so the two effects must not disturb each other.
    const PopupRowCase cases[] = {
        { false, false, 0xFF074474, 0x660DABFC },
        { true, false, 0x99074474, 0x660DABFC },
        { true, true, 0x99074474, 0xFF0DABFC },
    };

    for (auto& c : cases)
    {
        // The fill covers all 24 pixels of the row, where the general look-and-feel stops at 23.
        const auto glyphs = expectPopupRow (lookAndFeel, c, "Init", false, 24.0f, font14);
        ASSERT_FALSE (glyphs.empty());
        // This short text needs no squeezing, so the whole font must match, horizontal scale
        // included.
        EXPECT_EQ (glyphs[0].font, font14);
    }
}

TEST (Ondari_LookAndFeel_Second, PopupOutlineIsDarkBlue)
{
    Ondari_LookAndFeel_Second lookAndFeel;
    RecordingGraphics recorder;
    juce::Graphics g (recorder);
    lookAndFeel.drawPopupMenuBackground (g, 150, 90);

    const auto outline = recorder.callsOf (RecordingGraphics::Kind::rectangleList);
    ASSERT_EQ (outline.size(), 1u);
    expectRect (outline[0].bounds, { 0.0f, 0.0f, 150.0f, 90.0f });
    EXPECT_EQ (outline[0].colour.getARGB(), 0xFF005DA3u);
}

TEST (Ondari_LookAndFeel_Second, DisabledComboBoxChevronIsFaintLightBlue)
{
    Ondari_LookAndFeel_Second lookAndFeel;
    juce::ComboBox box;
    box.setLookAndFeel (&lookAndFeel);
    box.setSize (120, 25);
    box.setEnabled (false);

    RecordingGraphics recorder;
    juce::Graphics g (recorder);
    lookAndFeel.drawComboBox (g, 120, 25, false, 90, 0, 30, 25, box);

    const auto paths = recorder.callsOf (RecordingGraphics::Kind::path);
    ASSERT_EQ (paths.size(), 2u);
    EXPECT_EQ (paths[0].colour.getAlpha(), 0);
    // Alpha 0x33 is 51, or 0.2 * 255: the opacity of a disabled box.
    EXPECT_EQ (paths[1].colour.getARGB(), 0x330DABFCu);
    box.setLookAndFeel (nullptr);
}

TEST (Ondari_LookAndFeel_Second, ButtonsAreFrameworkButtonsInLightCyanWithBlackText)
{
    Ondari_LookAndFeel_Second lookAndFeel;
    juce::TextButton button ("OK");
    button.setLookAndFeel (&lookAndFeel);
    button.setSize (80, 30);

    RecordingGraphics recorder;
    juce::Graphics g (recorder);
    button.paintEntireComponent (g, true);

    const auto paths = recorder.callsOf (RecordingGraphics::Kind::path);
    ASSERT_FALSE (paths.empty());
    // The framework's drawing tones the fill down a little (saturation 0.9 without keyboard focus).
    EXPECT_EQ (paths[0].colour.getARGB(), juce::Colour (0xFF82FCFDu).withMultipliedSaturation (0.9f).getARGB());

    const auto glyphs = recorder.callsOf (RecordingGraphics::Kind::glyph);
    ASSERT_FALSE (glyphs.empty());
    EXPECT_EQ (glyphs[0].colour.getARGB(), 0xFF000000u);
    // The framework's own button font, not the bold "font1" of the general look.
    EXPECT_NE (glyphs[0].font.getTypefaceName(), "font1");
    button.setLookAndFeel (nullptr);

    juce::Label label ({}, "Init");
    label.setLookAndFeel (&lookAndFeel);
    label.setSize (120, 15);
    // A recorder of its own keeps the button's glyphs out of the list, so the first glyph is the
    // label's.
    RecordingGraphics labelRecorder;
    juce::Graphics lg (labelRecorder);
    label.paintEntireComponent (lg, true);
    const auto labelGlyphs = labelRecorder.callsOf (RecordingGraphics::Kind::glyph);
    ASSERT_FALSE (labelGlyphs.empty());
    // Same as the general look-and-feel's label case: 0.8 * 15 = 12.
    EXPECT_FLOAT_EQ (labelGlyphs[0].font.getHeight(), 12.0f);
    EXPECT_TRUE (labelGlyphs[0].font.isBold());
    EXPECT_EQ (labelGlyphs[0].font.getTypefaceName(), "font1");
    label.setLookAndFeel (nullptr);
}
