/*
 * Drives the general look-and-feel's drawing routines against a RecordingGraphics and compares the
 * recorded calls with literal expectations. Most tests call a draw method directly with chosen
 * bounds; the text test paints whole buttons and labels, so that the controls ask the
 * look-and-feel for their fonts themselves. Popup rows go through expectPopupRow, which the tests
 * of the other look-and-feels share. A control that was given the look-and-feel is detached from
 * it again once its checks are done.
 */
#include "editor/Style.h"
#include "editor/look/Ondari_LookAndFeelGeneral.h"
#include "tests/editor/look/RecordingGraphics.h"

#include <BinaryData.h>
#include <gtest/gtest.h>

namespace
{
    // The bounds a 2-pixel stroke of the chevron through these three points covers.
    juce::Rectangle<float> strokedBounds (juce::Point<float> a, juce::Point<float> b, juce::Point<float> c)
    {
        juce::Path line;
        line.startNewSubPath (a);
        line.lineTo (b);
        line.lineTo (c);
        // JUCE's own stroker computes the outline, so the pointed joint and the line ends enter
        // the bounds as they do in a drawn path. Adding half the stroke width around the three
        // points by hand would give a different box.
        juce::Path stroked;
        juce::PathStrokeType (2.0f).createStrokedPath (stroked, line);
        return stroked.getBounds();
    }

    // A slider position from 0 to 1 and the zero-based strip frame it must show.
    struct KnobCase
    {
        float position;
        int expectedFrame;
    };

    // GoogleTest finds this through argument-dependent lookup and prints it for a failing case in
    // place of the struct's raw bytes.
    void PrintTo (const KnobCase& c, std::ostream* os)
    {
        *os << "position " << c.position << ", frame " << c.expectedFrame;
    }

    class KnobFrameTest : public ::testing::TestWithParam<KnobCase> {};
}

TEST_P (KnobFrameTest, PositionPicksTheFrameRoundedUp)
{
    Ondari_LookAndFeelGeneral lookAndFeel;
    juce::Slider slider;
    RecordingGraphics recorder;
    juce::Graphics g (recorder);

    // The bounds equal the size of one frame. The two values after the position are the start and
    // end angles of the rotary slider.
    lookAndFeel.drawRotarySlider (g, 0, 0, 224, 224, GetParam().position, 0.0f, 1.0f, slider);

    const auto images = recorder.callsOf (RecordingGraphics::Kind::image);
    ASSERT_EQ (images.size(), 1u);

    // The drawn picture is a window onto the cached strip: its first pixel tells which frame it shows.
    auto strip = juce::ImageCache::getFromMemory (BinaryData::knob_png, BinaryData::knob_pngSize);
    // BitmapData::data points at the first pixel covered. A clipped image shares its parent's
    // pixels, so equal addresses prove both the right frame and that the strip was not copied.
    // This works only while the look-and-feel and the test get the same cached strip.
    const juce::Image::BitmapData drawn (images[0].image, juce::Image::BitmapData::readOnly);
    // Frame n starts at row n * 224, so frame 63 starts at row 14112.
    const juce::Image::BitmapData frame (strip, 0, GetParam().expectedFrame * 224, 224, 224, juce::Image::BitmapData::readOnly);
    EXPECT_EQ (drawn.data, frame.data);
    EXPECT_EQ (images[0].image.getWidth(), 224);
    EXPECT_EQ (images[0].image.getHeight(), 224);
}

// The cases fit position * 126 rounded up: 0.001 gives 0.126 and so frame 1, 0.5 gives exactly 63,
// and 1.0 gives 126, the last frame. The case names come from the expected frame and must be
// unique, so a second case with the same frame needs another naming scheme.
INSTANTIATE_TEST_SUITE_P (Positions, KnobFrameTest,
                          ::testing::Values (KnobCase { 0.0f, 0 }, KnobCase { 0.001f, 1 }, KnobCase { 0.5f, 63 },
                                             KnobCase { 1.0f, 126 }),
                          [] (const ::testing::TestParamInfo<KnobCase>& caseInfo)
                          { return "frame" + std::to_string (caseInfo.param.expectedFrame); });

TEST (Ondari_LookAndFeelGeneral, KnobFillsTheCentredSquareOfItsBounds)
{
    Ondari_LookAndFeelGeneral lookAndFeel;
    juce::Slider slider;

    // The side is the smaller of width and height and the rest is split evenly: 100 x 60 gives a
    // square of 60 at x = (100 - 60) / 2 = 20. In the third case the rest is 100 - 61 = 39, half
    // of it is 19.5, and the half pixel is dropped: y = 5 + 19 = 24.
    const struct { juce::Rectangle<int> bounds; juce::Rectangle<float> square; } cases[] = {
        { { 0, 0, 100, 60 }, { 20.0f, 0.0f, 60.0f, 60.0f } },
        { { 0, 0, 101, 101 }, { 0.0f, 0.0f, 101.0f, 101.0f } },
        { { 10, 5, 61, 100 }, { 10.0f, 24.0f, 61.0f, 61.0f } },
    };

    for (auto& c : cases)
    {
        RecordingGraphics recorder;
        juce::Graphics g (recorder);
        lookAndFeel.drawRotarySlider (g, c.bounds.getX(), c.bounds.getY(), c.bounds.getWidth(), c.bounds.getHeight(),
                                      0.3f, 0.0f, 1.0f, slider);

        const auto images = recorder.callsOf (RecordingGraphics::Kind::image);
        ASSERT_EQ (images.size(), 1u);
        expectRect (images[0].bounds, c.square);
    }

    RecordingGraphics recorder;
    juce::Graphics g (recorder);
    // A width of 0 leaves a square without area. The loop accepts either no image call or one with
    // empty bounds.
    lookAndFeel.drawRotarySlider (g, 0, 0, 0, 40, 0.3f, 0.0f, 1.0f, slider);
    for (auto& call : recorder.callsOf (RecordingGraphics::Kind::image))
        EXPECT_TRUE (call.bounds.isEmpty());
}

TEST (Ondari_LookAndFeelGeneral, ButtonShowsARoundedFillOnlyWhileHoveredAndNotPressed)
{
    Ondari_LookAndFeelGeneral lookAndFeel;
    juce::TextButton button;

    // A path is expected at rest and while pressed too, but with a fully transparent colour, so
    // nothing shows. The fill is inset by 1.5 pixels on each side; at 2 x 2 that would leave 2 - 3
    // = -1 pixels, so the last row expects no fill.
    const struct { int w, h; bool over, down; bool expectFill; juce::uint32 argb; } cases[] = {
        { 80, 30, true, false, true, 0x660DABFC },
        { 80, 30, true, true, true, 0x00000000 },
        { 80, 30, false, false, true, 0x00000000 },
        { 2, 2, true, false, false, 0 },
    };

    for (auto& c : cases)
    {
        button.setSize (c.w, c.h);
        RecordingGraphics recorder;
        juce::Graphics g (recorder);
        // Red is passed as the background colour and appears in none of the expected values, so
        // the routine has to disregard this argument.
        lookAndFeel.drawButtonBackground (g, button, juce::Colours::red, c.over, c.down);

        const auto fills = recorder.callsOf (RecordingGraphics::Kind::path);

        if (! c.expectFill)
        {
            EXPECT_TRUE (fills.empty() || fills[0].bounds.isEmpty());
            continue;
        }

        ASSERT_EQ (fills.size(), 1u);
        expectRect (fills[0].bounds, { 1.5f, 1.5f, (float) c.w - 3.0f, (float) c.h - 3.0f });
        EXPECT_EQ (fills[0].colour.getARGB(), c.argb);

        juce::Path expected;
        expected.addRoundedRectangle (1.5f, 1.5f, (float) c.w - 3.0f, (float) c.h - 3.0f, 6.0f);
        // Bounds alone would not reveal another corner radius. The strings list the path's
        // elements, so a match covers the radius of 6 as well.
        EXPECT_EQ (fills[0].path.toString(), expected.toString());
    }
}

TEST (Ondari_LookAndFeelGeneral, ButtonAndLabelTextsAreBoldFont1ScaledToTheControl)
{
    // Declared before the controls and so destroyed after them: JUCE asserts in debug builds when
    // a look-and-feel dies while a component still uses it.
    Ondari_LookAndFeelGeneral lookAndFeel;

    // The expected heights fit 0.3 of the button's height with a ceiling of 14: 40 gives 12, while
    // 50 would give 15 and is held at 14.
    const struct { int height; float expected; } buttonCases[] = { { 40, 12.0f }, { 50, 14.0f }, { 80, 14.0f } };
    for (auto& c : buttonCases)
    {
        juce::TextButton button ("Guardar");
        button.setLookAndFeel (&lookAndFeel);
        button.setSize (120, c.height);

        RecordingGraphics recorder;
        juce::Graphics g (recorder);
        // The second argument tells JUCE to ignore the component's own alpha level.
        button.paintEntireComponent (g, true);

        const auto glyphs = recorder.callsOf (RecordingGraphics::Kind::glyph);
        ASSERT_FALSE (glyphs.empty());
        EXPECT_FLOAT_EQ (glyphs[0].font.getHeight(), c.expected);
        EXPECT_TRUE (glyphs[0].font.isBold());
        EXPECT_EQ (glyphs[0].font.getTypefaceName(), "font1");
        EXPECT_EQ (glyphs[0].colour.getARGB(), 0xFF0DABFCu);
        button.setLookAndFeel (nullptr);
    }

    // The label heights fit 0.8 of the control with the same ceiling: 15 gives 12, while 20 would
    // give 16 and is held at 14.
    const struct { int height; float expected; } labelCases[] = { { 15, 12.0f }, { 20, 14.0f }, { 40, 14.0f } };
    for (auto& c : labelCases)
    {
        juce::Label label ({}, "Init");
        label.setLookAndFeel (&lookAndFeel);
        label.setSize (120, c.height);

        RecordingGraphics recorder;
        juce::Graphics g (recorder);
        label.paintEntireComponent (g, true);

        const auto glyphs = recorder.callsOf (RecordingGraphics::Kind::glyph);
        ASSERT_FALSE (glyphs.empty());
        EXPECT_FLOAT_EQ (glyphs[0].font.getHeight(), c.expected);
        EXPECT_TRUE (glyphs[0].font.isBold());
        EXPECT_EQ (glyphs[0].font.getTypefaceName(), "font1");
        label.setLookAndFeel (nullptr);
    }
}

TEST (Ondari_LookAndFeelGeneral, ComboBoxDrawsOnlyATransparentFillAndADarkChevron)
{
    Ondari_LookAndFeelGeneral lookAndFeel;
    juce::ComboBox box;
    box.setLookAndFeel (&lookAndFeel);
    box.setSize (120, 25);

    for (auto enabled : { true, false })
    {
        box.setEnabled (enabled);
        RecordingGraphics recorder;
        juce::Graphics g (recorder);
        lookAndFeel.drawComboBox (g, 120, 25, false, 90, 0, 30, 25, box);

        const auto paths = recorder.callsOf (RecordingGraphics::Kind::path);
        // In drawing order: first the body, then the chevron.
        ASSERT_EQ (paths.size(), 2u);
        EXPECT_EQ (paths[0].colour.getAlpha(), 0);
        expectRect (paths[0].bounds, { 0.0f, 0.0f, 120.0f, 25.0f });

        // The arms end at y 10 on the left and 10.5 on the right, so neither point can be derived
        // by mirroring the other.
        expectRect (paths[1].bounds, strokedBounds ({ 93.0f, 10.0f }, { 100.0f, 15.5f }, { 107.0f, 10.5f }));
        // Colour and opacity are checked apart. With alpha forced to 255 both states must give the
        // same blue; alpha alone then separates enabled, 0.9 * 255 = 229.5 rounded to 230 = 0xE6,
        // from disabled, 0.2 * 255 = 51 = 0x33.
        EXPECT_EQ (paths[1].colour.withAlpha ((juce::uint8) 255).getARGB(), 0xFF005DA3u);
        EXPECT_EQ (paths[1].colour.getAlpha(), enabled ? 0xE6 : 0x33);
    }

    // A colour set on the box itself wins over the look-and-feel's.
    box.setColour (juce::ComboBox::arrowColourId, juce::Colours::red);
    RecordingGraphics recorder;
    juce::Graphics g (recorder);
    lookAndFeel.drawComboBox (g, 120, 25, false, 90, 0, 30, 25, box);
    // The box is still disabled from the loop's last pass, hence the alpha of 0.2.
    EXPECT_EQ (recorder.callsOf (RecordingGraphics::Kind::path).back().colour.getARGB(), juce::Colours::red.withAlpha (0.2f).getARGB());
    box.setLookAndFeel (nullptr);
}

TEST (Ondari_LookAndFeelGeneral, PopupRowsLeaveTheLastPixelRowAndFitTheTextFromAbsoluteMargins)
{
    Ondari_LookAndFeelGeneral lookAndFeel;
    // The accented letter is spelled as its two UTF-8 bytes, so the text does not depend on the
    // encoding the compiler assumes. The second escape ends at the g because that is no hex digit;
    // a letter from a to f there would be swallowed.
    const juce::String text (juce::CharPointer_UTF8 ("Desgaste anal\xc3\xb3gico, a long entry that has to be squeezed into its row"));

    // Highlighting lowers the fill's alpha from 0xFF to 0xCC. A tick shows only in the text, which
    // goes from 0x99 to opaque.
    const PopupRowCase cases[] = {
        { false, false, 0xFF0DABFC, 0x99005DA3 },
        { true, false, 0xCC0DABFC, 0x99005DA3 },
        { false, true, 0xFF0DABFC, 0xFF005DA3 },
    };

    // No chevron or tick even though the row claims a sub-menu.
    for (auto& c : cases)
    {
        const auto glyphs = expectPopupRow (lookAndFeel, c, text, true, 23.0f, font14);
        ASSERT_FALSE (glyphs.empty());
        // Squeezed to fit, so only narrower than font14.
        EXPECT_EQ (glyphs[0].font.getTypefaceName(), font14->getTypefaceName());
        // Fitting narrows the letters and leaves their height alone, so the height can still be
        // compared exactly.
        EXPECT_FLOAT_EQ (glyphs[0].font.getHeight(), 14.0f);
        EXPECT_LT (glyphs[0].font.getHorizontalScale(), 1.0f);
    }

    RecordingGraphics narrow;
    juce::Graphics g (narrow);
    // The text starts 10 pixels in, so a row 8 pixels wide has no room for it.
    lookAndFeel.drawPopupMenuItem (g, { 0, 0, 8, 24 }, false, true, false, false, false, "Saturado", {}, nullptr, nullptr);
    EXPECT_TRUE (narrow.callsOf (RecordingGraphics::Kind::glyph).empty());
}

TEST (Ondari_LookAndFeelGeneral, PopupBackgroundIsTheDefaultFillWithALightBlueOutline)
{
    Ondari_LookAndFeelGeneral lookAndFeel;
    RecordingGraphics recorder;
    juce::Graphics g (recorder);
    lookAndFeel.drawPopupMenuBackground (g, 150, 90);

    ASSERT_FALSE (recorder.calls.empty());
    // The first call of whatever kind must be the background fill. Its colour is compared with a
    // fresh LookAndFeel_V4 instead of a literal, so the check follows the framework's default.
    EXPECT_EQ (recorder.calls.front().colour, juce::LookAndFeel_V4().findColour (juce::PopupMenu::backgroundColourId));

    // JUCE draws a rectangle outline as a list of edge rectangles, which the recorder keeps as one
    // call with their common bounds. The thickness of the outline is therefore not checked here.
    const auto outline = recorder.callsOf (RecordingGraphics::Kind::rectangleList);
    ASSERT_EQ (outline.size(), 1u);
    expectRect (outline[0].bounds, { 0.0f, 0.0f, 150.0f, 90.0f });
    EXPECT_EQ (outline[0].colour.getARGB(), 0xFF0DABFCu);
}

TEST (Ondari_LookAndFeelGeneral, ColourIdsTakeThePluginBlues)
{
    Ondari_LookAndFeelGeneral lookAndFeel;

    const struct { int id; juce::uint32 argb; } cases[] = {
        { juce::ComboBox::backgroundColourId, 0xFF005DA3 }, { juce::ComboBox::outlineColourId, 0xFF005DA3 },
        { juce::ComboBox::arrowColourId, 0xFF005DA3 }, { juce::ComboBox::textColourId, 0xFF005DA3 },
        { juce::ComboBox::focusedOutlineColourId, 0xCC0DABFC }, { juce::TextButton::buttonColourId, 0x00000000 },
        { juce::TextButton::textColourOnId, 0xFF0DABFC }, { juce::TextButton::textColourOffId, 0xFF0DABFC },
        { juce::TextEditor::backgroundColourId, 0xFF005DA3 }, { juce::TextEditor::textColourId, 0xFF005DA3 },
        { juce::TextEditor::outlineColourId, 0xFF0DABFC }, { juce::TextEditor::focusedOutlineColourId, 0xFF0DABFC },
        { juce::AlertWindow::backgroundColourId, 0xFF005DA3 }, { juce::AlertWindow::textColourId, 0xFF0DABFC },
        { juce::AlertWindow::outlineColourId, 0xFF005DA3 }, { juce::ScrollBar::thumbColourId, 0xFF005DA3 },
        { juce::BubbleComponent::backgroundColourId, 0xFF0DABFC }, { juce::BubbleComponent::outlineColourId, 0xFF0DABFC },
    };

    // The id is added in hex because a failure would otherwise show just two colour numbers.
    for (auto& c : cases)
        EXPECT_EQ (lookAndFeel.findColour (c.id).getARGB(), c.argb) << "colour id 0x" << std::hex << c.id;

    // Kept out of the table because this colour has to stay at the framework's default.
    EXPECT_EQ (lookAndFeel.findColour (juce::PopupMenu::backgroundColourId),
               juce::LookAndFeel_V4().findColour (juce::PopupMenu::backgroundColourId));
}
