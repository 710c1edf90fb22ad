/*
 * Supplies the recording backend and the shared checks for the look-and-feel tests. A test builds
 * a juce::Graphics on a RecordingGraphics, runs a drawing routine and then picks the recorded
 * calls by kind with callsOf. Transform, fill and font calls change the current state, which
 * saveState and restoreState keep on a stack, and each drawing call copies that state into a Call.
 * Clipping is accepted but has no effect, so drawing outside the clip is recorded too. The free
 * functions below compare such records with what JUCE's own text layout gives.
 */
#pragma once

#include <gtest/gtest.h>
#include <juce_gui_basics/juce_gui_basics.h>

#include <algorithm>

#include <vector>

// A graphics context that draws nothing and remembers what it was asked to draw, with the colour and the
// font in force at the time: the look-and-feel tests check the drawn rectangles, paths, images and glyphs.
class RecordingGraphics : public juce::LowLevelGraphicsContext
{
public:
    // A line is recorded as a rectangle too, spanning its two end points.
    enum class Kind { rectangle, rectangleList, path, image, glyph };

    // One drawing request. The path is set for path calls and the image for image calls; otherwise
    // they stay empty.
    struct Call
    {
        Kind kind;
        juce::Rectangle<float> bounds;   // in window coordinates; a glyph's is its position only
        juce::Colour colour;
        // Already in window coordinates, so the transform below must not be applied to it again.
        juce::Path path;
        juce::Image image;
        // The context's transform alone, without the extra one that a path, image or glyph call
        // brings along.
        juce::AffineTransform transform;
        juce::Font font;
    };

    // In drawing order, so the front is what was painted first and lies underneath.
    std::vector<Call> calls;

    // Returns copies in drawing order, which stay valid when more calls are recorded.
    std::vector<Call> callsOf (Kind kind) const
    {
        std::vector<Call> result;
        for (auto& c : calls)
            if (c.kind == kind)
                result.push_back (c);
        return result;
    }

    bool isVectorDevice() const override { return true; }
    // The new offset acts before the transform already in force, so origins nest: under a scale of
    // 2, an origin of (5, 0) puts local x = 0 at 10.
    void setOrigin (juce::Point<int> o) override { state.transform = juce::AffineTransform::translation (o).followedBy (state.transform); }
    void addTransform (const juce::AffineTransform& t) override { state.transform = t.followedBy (state.transform); }
    float getPhysicalPixelScaleFactor() override { return 1.0f; }
    // True means that something is left to draw; false could make a caller skip its drawing.
    bool clipToRectangle (const juce::Rectangle<int>&) override { return true; }
    bool clipToRectangleList (const juce::RectangleList<int>&) override { return true; }
    void excludeClipRectangle (const juce::Rectangle<int>&) override {}
    void clipToPath (const juce::Path&, const juce::AffineTransform&) override {}
    void clipToImageAlpha (const juce::Image&, const juce::AffineTransform&) override {}
    bool clipRegionIntersects (const juce::Rectangle<int>&) override { return true; }
    // Reaches from -10000 to 10000 both ways, so that code which tests its position against the
    // clip still draws.
    juce::Rectangle<int> getClipBounds() const override { return { -10000, -10000, 20000, 20000 }; }
    bool isClipEmpty() const override { return false; }
    void saveState() override { stack.push_back (state); }
    // A restore without a matching save is ignored, as back() on an empty vector is undefined.
    void restoreState() override { if (! stack.empty()) { state = stack.back(); stack.pop_back(); } }
    // Handled as a plain save, so the layer's opacity does not show in the recorded colours.
    void beginTransparencyLayer (float) override { saveState(); }
    void endTransparencyLayer() override { restoreState(); }
    void setFill (const juce::FillType& f) override { state.fill = f; }
    // FillType keeps opacity in its colour's alpha, so this shows up in the recorded colour.
    void setOpacity (float o) override { state.fill.setOpacity (o); }
    void setInterpolationQuality (juce::Graphics::ResamplingQuality) override {}

    void fillRect (const juce::Rectangle<int>& r, bool) override { record (Kind::rectangle, r.toFloat()); }
    void fillRect (const juce::Rectangle<float>& r) override { record (Kind::rectangle, r); }
    // Only the common bounds are kept: the four edges of an outline become one call around the
    // whole.
    void fillRectList (const juce::RectangleList<float>& list) override { record (Kind::rectangleList, list.getBounds()); }

    void fillPath (const juce::Path& p, const juce::AffineTransform& t) override
    {
        auto c = makeCall (Kind::path, {});
        c.path = p;
        // The call's own transform comes first, then the context's. The bounds are taken
        // afterwards, so they are in window coordinates.
        c.path.applyTransform (t.followedBy (state.transform));
        c.bounds = c.path.getBounds();
        calls.push_back (c);
    }

    void drawImage (const juce::Image& image, const juce::AffineTransform& t) override
    {
        // The bounds are the area the image covers, not its pixel size: a 224-pixel frame scaled
        // into 60 pixels is recorded 60 wide.
        auto c = makeCall (Kind::image, image.getBounds().toFloat().transformedBy (t.followedBy (state.transform)));
        c.image = image;
        calls.push_back (c);
    }

    void drawLine (const juce::Line<float>& l) override { record (Kind::rectangle, juce::Rectangle<float> (l.getStart(), l.getEnd())); }
    void setFont (const juce::Font& f) override { state.font = f; }
    const juce::Font& getFont() override { return state.font; }

    void drawGlyph (int, const juce::AffineTransform& t) override
    {
        // A glyph's origin is (0, 0) in its own space, so mapping that point gives its place on
        // the baseline.
        const auto position = juce::Point<float>().transformedBy (t.followedBy (state.transform));
        calls.push_back (makeCall (Kind::glyph, { position.x, position.y, 0.0f, 0.0f }));
    }

private:
    struct State
    {
        juce::AffineTransform transform;
        juce::FillType fill;
        juce::Font font;
    };

    Call makeCall (Kind kind, juce::Rectangle<float> bounds) const
    {
        // The order follows the fields of Call; the two empty braces are the path and the image. A
        // field added to Call has to be matched here.
        return { kind, bounds, state.fill.colour, {}, {}, state.transform, state.font };
    }

    // For rectangles in local coordinates. Under a rotation the result is the enclosing box.
    void record (Kind kind, juce::Rectangle<float> r) { calls.push_back (makeCall (kind, r.transformedBy (state.transform))); }

    State state;
    std::vector<State> stack;
};

// The glyph positions that the framework gives a fitted one-line text in a rectangle, to compare with what
// a routine drew.
inline std::vector<juce::Point<float>> fittedGlyphPositions (const juce::Font& font, const juce::String& text,
                                                             juce::Rectangle<int> area)
{
    juce::GlyphArrangement arrangement;
    arrangement.addFittedText (font, text, (float) area.getX(), (float) area.getY(), (float) area.getWidth(),
                               (float) area.getHeight(), juce::Justification::left, 1, 0.0f);
    std::vector<juce::Point<float>> positions;
    // JUCE draws no glyph for whitespace, so the recorder has none either. Keeping the spaces here
    // would shift the indices of the two lists.
    for (auto& glyph : arrangement)
        if (! glyph.isWhitespace())
            positions.push_back ({ glyph.getLeft(), glyph.getBaselineY() });
    return positions;
}

// Allows a thousandth of a pixel for float rounding, and checks all four values even when one of
// them fails.
inline void expectRect (juce::Rectangle<float> actual, juce::Rectangle<float> expected)
{
    EXPECT_NEAR (actual.getX(), expected.getX(), 1.0e-3f);
    EXPECT_NEAR (actual.getY(), expected.getY(), 1.0e-3f);
    EXPECT_NEAR (actual.getWidth(), expected.getWidth(), 1.0e-3f);
    EXPECT_NEAR (actual.getHeight(), expected.getHeight(), 1.0e-3f);
}

// One popup row as a look-and-feel draws it, for the row tests of every look-and-feel.
struct PopupRowCase
{
    bool highlighted, ticked;
    juce::uint32 fill, textColour;
};

// Draws a 200 x 24 row and checks its one fill of fillHeight, the colour of its text and where its glyphs
// fall (fitted into the absolute text rectangle 10, 1, 190, 24). Returns the glyphs drawn.
inline std::vector<RecordingGraphics::Call> expectPopupRow (juce::LookAndFeel& lookAndFeel, const PopupRowCase& c,
                                                            const juce::String& text, bool hasSubMenu,
                                                            float fillHeight, const juce::Font& font)
{
    RecordingGraphics recorder;
    juce::Graphics g (recorder);
    // After the area come "not a separator" and "active"; the trailing empty string and null
    // pointers mean no shortcut text, icon or text colour override.
    lookAndFeel.drawPopupMenuItem (g, { 0, 0, 200, 24 }, false, true, c.highlighted, c.ticked, hasSubMenu, text, {},
                                   nullptr, nullptr);

    const auto rects = recorder.callsOf (RecordingGraphics::Kind::rectangle);
    EXPECT_EQ (rects.size(), 1u);
    // EXPECT does not stop the function, so the first element needs this guard. ASSERT is no
    // option, as it works only in functions that return void.
    if (! rects.empty())
    {
        expectRect (rects[0].bounds, { 0.0f, 0.0f, 200.0f, fillHeight });
        EXPECT_EQ (rects[0].colour.getARGB(), c.fill);
    }

    // No chevron or tick, whatever the row claims.
    EXPECT_TRUE (recorder.callsOf (RecordingGraphics::Kind::path).empty());

    const auto glyphs = recorder.callsOf (RecordingGraphics::Kind::glyph);
    const auto expected = fittedGlyphPositions (font, text, { 10, 1, 190, 24 });
    EXPECT_EQ (glyphs.size(), expected.size());
    // Runs to the shorter length, so differing counts are reported above without reading past an
    // end.
    for (size_t i = 0; i < std::min (glyphs.size(), expected.size()); ++i)
    {
        EXPECT_NEAR (glyphs[i].bounds.getX(), expected[i].x, 1.0e-3f);
        EXPECT_NEAR (glyphs[i].bounds.getY(), expected[i].y, 1.0e-3f);
        EXPECT_EQ (glyphs[i].colour.getARGB(), c.textColour);
    }
    // May be empty, so callers check before they read the first glyph.
    return glyphs;
}
