/*
 * Builds each picture in memory from fixed proportions, gradients and strokes, with text set in
 * the one typeface the painter holds. Where text or symbols glow, the order is the same: the
 * shapes are drawn in light blue on a transparent layer, that layer is blurred and laid over the
 * finished ground, and the same shapes are then drawn sharp on top. The wave pictures imitate the
 * glow with wide strokes instead. The knob sockets in the background and the knob frames of the
 * strip are both measured from half the side of the knob's square, so their proportions have to
 * change together. The painting methods keep no state between calls and can run in any order.
 */
#include "ArtworkPainter.h"

#include "Blur.h"
#include "processor/dsp/LfoWavetable.h"
#include "WindowLayout.h"

#include <cmath>
#include <vector>

namespace
{
    // The plug-in's blues: light blue and pale cyan for what is lit, dark blues for the ground.
    const juce::Colour lightBlue { (juce::uint32) 0xFF0DABFC };
    const juce::Colour paleCyan { (juce::uint32) 0xFF82FCFD };
    const juce::Colour dimBlue { (juce::uint32) 0xFF1D5189 };
    const juce::Colour dimSymbol { (juce::uint32) 0xFF2B69A8 };
    const juce::Colour groundTop { (juce::uint32) 0xFF0B2449 };
    const juce::Colour groundBottom { (juce::uint32) 0xFF051430 };
    const juce::Colour well { (juce::uint32) 0xFF040F24 };

    // The background is laid out and painted at the largest zoom, so the pixel sizes below are
    // pixels of that zoom.
    constexpr int largestWidth = WindowLayout::zoomWidths[WindowLayout::largestZoom];
    constexpr int largestHeight = WindowLayout::zoomHeights[WindowLayout::largestZoom];
    constexpr float frameCorner = 20.0f;
    constexpr float frameLine = 2.5f;

    // A caption that interrupts a frame's line: the centre lies on the line itself, and the gap
    // cut into the line is derived from it and from the text's width.
    struct Legend
    {
        juce::String text;
        juce::Point<float> centre;
    };

    // The last argument clears the pixels. Without it the layer could start with arbitrary
    // contents, which would show through wherever nothing is drawn.
    juce::Image transparentLayer (int w, int h)
    {
        return juce::Image (juce::Image::ARGB, w, h, true);
    }

    // Blurs a copy, so the layer itself stays sharp. The opacity belongs to the graphics context
    // and would also weaken what is drawn later, hence the return to 1 at the end.
    void addBlurredLayer (juce::Graphics& g, const juce::Image& layer, int radius, float opacity)
    {
        g.setOpacity (opacity);
        g.drawImageAt (Blur::blurred (layer, radius), 0, 0);
        g.setOpacity (1.0f);
    }

    // Angles start at the top and grow clockwise, as in juce::Path's arcs, so one angle serves
    // both. The cosine is subtracted because y grows downwards: an angle of 0.75 pi gives about
    // (+0.71, +0.71) times the radius, the lower right.
    juce::Point<float> onCircle (juce::Point<float> centre, float radius, float angle)
    {
        return { centre.x + radius * std::sin (angle), centre.y - radius * std::cos (angle) };
    }

    // The knob's travel: from the lower left (-135 degrees from the top) clockwise to the lower right.
    constexpr float knobStartAngle = -0.75f * juce::MathConstants<float>::pi;
    // 270 degrees, which ends at +135 degrees and leaves a quarter circle open at the bottom.
    constexpr float knobTravel = 1.5f * juce::MathConstants<float>::pi;
}

ArtworkPainter::ArtworkPainter (juce::Typeface::Ptr typefaceToUse) : typeface (std::move (typefaceToUse)) {}

// The kerning is a fraction of the font's height, not pixels: 0.04 at a height of 54 adds about
// 2.2 pixels after a character.
juce::Font ArtworkPainter::font (float height, float kerning) const
{
    return juce::Font (typeface).withHeight (height).withExtraKerningFactor (kerning);
}

//==============================================================================
void ArtworkPainter::drawLogo (juce::Graphics& g, juce::Point<float> centre, float radius, float lineThickness) const
{
    // A ring crossed by one period of a wave, its tail leaving the ring at the lower right like a Q.
    g.drawEllipse (juce::Rectangle<float> (radius * 2.0f, radius * 2.0f).withCentre (centre), lineThickness);

    // 49 points joined by 48 short lines. The sine is subtracted so that the wave rises first:
    // with a radius of 30, point 12 (t = 0.25) lies 9.3 pixels left of the centre and 10.2 above
    // it.
    juce::Path wavePath;
    const auto halfWidth = radius * 0.62f;
    for (int i = 0; i <= 48; ++i)
    {
        const auto t = (float) i / 48.0f;
        const auto x = centre.x - halfWidth + 2.0f * halfWidth * t;
        const auto y = centre.y - radius * 0.34f * std::sin (t * juce::MathConstants<float>::twoPi);
        if (i == 0)
            wavePath.startNewSubPath (x, y);
        else
            wavePath.lineTo (x, y);
    }
    g.strokePath (wavePath, juce::PathStrokeType (lineThickness, juce::PathStrokeType::curved, juce::PathStrokeType::rounded));

    // The tail crosses the ring on the lower right diagonal: with a radius of 30 it runs from 21.6
    // to 39.6 pixels from the centre. Colour is left to the caller, so that the glow and the sharp
    // pass can share this method.
    juce::Path tail;
    tail.startNewSubPath (onCircle (centre, radius * 0.72f, 0.75f * juce::MathConstants<float>::pi));
    tail.lineTo (onCircle (centre, radius * 1.32f, 0.75f * juce::MathConstants<float>::pi));
    g.strokePath (tail, juce::PathStrokeType (lineThickness, juce::PathStrokeType::curved, juce::PathStrokeType::rounded));
}

void ArtworkPainter::drawKnobSocket (juce::Graphics& g, juce::Rectangle<int> knob) const
{
    // The well the knob sits in, with a scale just outside the knob's arc (all inside the knob's square, so
    // the scale stays with the knob at every zoom).
    const auto bounds = knob.toFloat();
    const auto centre = bounds.getCentre();
    // Half the width serves as the radius, so the knob's rectangle is expected to be square.
    const auto r = bounds.getWidth() * 0.5f;

    g.setColour (well.withAlpha (0.85f));
    g.fillEllipse (bounds.reduced (r * 0.02f));
    g.setColour (lightBlue.withAlpha (0.28f));
    // The lower limits here and for the ticks keep the lines visible on small knobs; the
    // proportional width takes over above a radius of 125 for this ring and about 91 for the
    // ticks.
    g.drawEllipse (bounds.reduced (r * 0.02f), juce::jmax (1.5f, r * 0.012f));

    // 21 ticks make 20 steps of 13.5 degrees. Every fifth one is longer and brighter, so the major
    // ticks fall on both ends of the travel, on the top and halfway between.
    const int ticks = 21;
    const auto thickness = juce::jmax (2.0f, r * 0.022f);

    for (int i = 0; i < ticks; ++i)
    {
        const auto angle = knobStartAngle + knobTravel * (float) i / (float) (ticks - 1);
        const auto major = (i % 5 == 0);
        juce::Path tick;
        // The scale starts at 0.885 of the radius because the strip's arc, with its groove,
        // reaches to about 0.85; the longest tick still ends inside the well's edge at 0.98.
        tick.startNewSubPath (onCircle (centre, r * 0.885f, angle));
        tick.lineTo (onCircle (centre, r * (major ? 0.965f : 0.94f), angle));
        g.setColour (lightBlue.withAlpha (major ? 0.75f : 0.4f));
        g.strokePath (tick, juce::PathStrokeType (thickness, juce::PathStrokeType::curved, juce::PathStrokeType::rounded));
    }
}

//==============================================================================
juce::Image ArtworkPainter::background (bool english) const
{
    // A layout computed for the picture's own size, so its rectangles can be used as picture
    // coordinates without scaling.
    const WindowLayout layout (largestWidth, largestHeight);
    juce::Image image (juce::Image::RGB, largestWidth, largestHeight, true);
    juce::Graphics g (image);

    // Ground: a deep blue that lightens behind the two upper panels.
    g.setGradientFill (juce::ColourGradient::vertical (groundTop, 0.0f, groundBottom, (float) largestHeight));
    g.fillAll();

    for (auto panel : { layout.lfoPanel, layout.distortionPanel })
    {
        // A radial glow that fades to nothing 420 pixels from the panel's centre. The whole
        // picture is filled, not just the panel, so that the light spreads past the panel's edges
        // without a visible cut.
        const auto c = panel.toFloat().getCentre();
        g.setGradientFill (juce::ColourGradient (juce::Colour (0xFF15427A).withAlpha (0.45f), c.x, c.y,
                                                 juce::Colour (0xFF15427A).withAlpha (0.0f), c.x + 420.0f, c.y, true));
        g.fillRect (image.getBounds());
    }

    // Header band with the logo, the wordmark and the preset bar's fields.
    const auto headerBottom = 108.0f;
    g.setGradientFill (juce::ColourGradient::vertical (juce::Colour (0xFF061631), 0.0f, juce::Colour (0xFF0A2044), headerBottom));
    g.fillRect (juce::Rectangle<float> (0.0f, 0.0f, (float) largestWidth, headerBottom));
    {
        // Both ends of the gradient are transparent and only the added middle stop has colour, so
        // the line under the header fades out towards the window's sides.
        juce::ColourGradient line (lightBlue.withAlpha (0.0f), 0.0f, headerBottom, lightBlue.withAlpha (0.0f), (float) largestWidth, headerBottom, false);
        line.addColour (0.5, lightBlue.withAlpha (0.6f));
        g.setGradientFill (line);
        g.fillRect (juce::Rectangle<float> (0.0f, headerBottom - 1.0f, (float) largestWidth, 2.0f));
    }

    const juce::Point<float> logoCentre (64.0f, 53.0f);
    const auto wordmarkFont = font (54.0f, 0.04f);
    // 72 pixels high around y = 53, the height of the logo's centre, so that the two stay level;
    // move them together.
    const juce::Rectangle<float> wordmarkArea (110.0f, 53.0f - 36.0f, 300.0f, 72.0f);

    // A stroke lies half on either side of its path. Pulling the frame in by half the line plus
    // one pixel (2.25 in all) keeps the whole line inside the panel, one pixel from its edge.
    const auto frameOf = [] (juce::Rectangle<int> panel) { return panel.toFloat().reduced (frameLine * 0.5f + 1.0f); };
    const auto lfoFrame = frameOf (layout.lfoPanel);
    const auto distortionFrame = frameOf (layout.distortionPanel);
    // The wide frame ends above the window's edge to leave room for the captions on its lower edge.
    const auto generalFrame = frameOf (layout.generalPanel).withTrimmedBottom (22.0f);

    const auto legendFont = font (34.0f, 0.06f);
    // Places a caption near the left end of a top line. The gap starts 34 pixels from the frame's
    // left, clear of the 20 pixel corner, and the text 18 pixels further on. A text 60 wide is
    // centred at 82, and its gap runs from 34 to 130.
    const auto topLegend = [&] (juce::Rectangle<float> frame, const juce::String& text)
    {
        const auto width = legendFont.getStringWidthFloat (text);
        return Legend { text, { frame.getX() + 34.0f + 18.0f + width * 0.5f, frame.getY() } };
    };
    const std::vector<Legend> lfoLegends { topLegend (lfoFrame, "LFO") };
    const std::vector<Legend> distortionLegends { topLegend (distortionFrame, english ? "Distortion" : "Distorsion") };
    // These two captions sit on the lower line instead, each centred under its own knob, so they
    // follow the layout when a knob moves.
    const std::vector<Legend> generalLegends {
        Legend { "Dry/Wet", { layout.dryWetKnob.toFloat().getCentreX(), generalFrame.getBottom() } },
        Legend { english ? "Volume" : "Volumen", { layout.volumeKnob.toFloat().getCentreX(), generalFrame.getBottom() } } };

    // The 36 pixels are the 18 on either side of the text that topLegend counts on; changing one
    // without the other shifts the captions off their intended start. The width comes from the
    // font, so a longer translation widens its gap by itself.
    const auto gapOf = [&] (const Legend& legend)
    {
        const auto width = legendFont.getStringWidthFloat (legend.text) + 36.0f;
        return juce::Rectangle<float> (width, legendFont.getHeight() + 6.0f).withCentre (legend.centre);
    };

    struct CaptionedFrame
    {
        juce::Rectangle<float> frame;
        std::vector<Legend> legends;
    };
    // One list for the panel fills and for both passes of the lines, so that fill, glow and
    // outline follow the same frames.
    const std::vector<CaptionedFrame> frames { { lfoFrame, lfoLegends }, { distortionFrame, distortionLegends }, { generalFrame, generalLegends } };

    for (auto& panel : frames)
    {
        juce::Path outline;
        outline.addRoundedRectangle (panel.frame, frameCorner);
        // The fill is translucent, so the ground and the two radial glows painted before it still
        // show through the panels.
        g.setGradientFill (juce::ColourGradient::vertical (juce::Colour (0xFF103262).withAlpha (0.55f), panel.frame.getY(),
                                                           juce::Colour (0xFF081D3E).withAlpha (0.55f), panel.frame.getBottom()));
        g.fillPath (outline);
    }

    // The wave display of the LFO panel: the picture's zero line falls on the display's middle.
    {
        const auto display = layout.wavePicture.toFloat().reduced (2.0f);
        g.setColour (well.withAlpha (0.8f));
        g.fillRoundedRectangle (display, 14.0f);
        g.setColour (lightBlue.withAlpha (0.22f));
        g.drawRoundedRectangle (display, 14.0f, 1.5f);

        g.setColour (lightBlue.withAlpha (0.09f));
        // Seven inner lines divide the width into eighths. They are shifted by half their
        // thickness to centre them on the division, and stop 6 pixels short of the display's edge
        // so as not to touch its border.
        for (int i = 1; i < 8; ++i)
        {
            const auto x = display.getX() + display.getWidth() * (float) i / 8.0f;
            g.fillRect (juce::Rectangle<float> (x - 0.75f, display.getY() + 6.0f, 1.5f, display.getHeight() - 12.0f));
        }
        for (int i = 1; i < 4; ++i)
        {
            const auto y = display.getY() + display.getHeight() * (float) i / 4.0f;
            // The colour is set again for each line because the middle one, the zero line, is
            // stronger than the quarters above and below it.
            g.setColour (lightBlue.withAlpha (i == 2 ? 0.22f : 0.09f));
            g.fillRect (juce::Rectangle<float> (display.getX() + 6.0f, y - 0.75f, display.getWidth() - 12.0f, 1.5f));
        }
    }

    for (auto knob : { layout.speedKnob, layout.amountKnob, layout.dryWetKnob, layout.volumeKnob })
        drawKnobSocket (g, knob);

    // The list fields of the panels carry dark blue text: pale fields.
    for (auto list : { layout.shapeList, layout.typeList })
    {
        const auto field = list.toFloat().reduced (1.0f);
        g.setGradientFill (juce::ColourGradient::vertical (juce::Colour (0xFFA6F6FF), field.getY(), juce::Colour (0xFF6CD9FB), field.getBottom()));
        g.fillRoundedRectangle (field, 8.0f);
        g.setColour (juce::Colour (0xFFD8FDFF).withAlpha (0.9f));
        // Pulled in by half its thickness, so that the rim's outer edge meets the field's edge
        // instead of spilling over it.
        g.drawRoundedRectangle (field.reduced (0.75f), 8.0f, 1.5f);
    }

    // The preset bar's frames: their lines run along the controls' edges, where the buttons' hover fill and
    // click area are, as closely at every zoom as one picture allows.
    const auto presetField = WindowLayout::frameInPicture (&WindowLayout::presetList);
    const juce::Array<juce::Rectangle<float>> buttons { WindowLayout::frameInPicture (&WindowLayout::newButton),
                                                        WindowLayout::frameInPicture (&WindowLayout::saveButton),
                                                        WindowLayout::frameInPicture (&WindowLayout::saveAsButton) };

    // The preset field carries light blue text: a dark field.
    g.setColour (juce::Colour (0xFF041229));
    g.fillRoundedRectangle (presetField, 10.0f);

    for (auto button : buttons)
    {
        g.setColour (lightBlue.withAlpha (0.07f));
        g.fillRoundedRectangle (button, 10.0f);
    }

    // Draws the frames, captions, buttons, logo and wordmark. It runs twice with the same
    // geometry, so the glow lies exactly under the sharp lines. The glow pass uses one opaque
    // colour, since its strength is set when the blurred layer is laid down; the sharp pass has
    // paler text and slightly translucent lines.
    const auto drawLines = [&] (juce::Graphics& target, bool glowPass)
    {
        const auto line = glowPass ? lightBlue : lightBlue.withAlpha (0.92f);

        for (auto& panel : frames)
        {
            juce::Path outline;
            outline.addRoundedRectangle (panel.frame, frameCorner);

            // The gaps are cut by clipping, for the outline alone. The state has to be restored
            // before the dots and the text are drawn, because they lie inside the very areas that
            // were excluded.
            target.saveState();
            for (auto& legend : panel.legends)
                target.excludeClipRegion (gapOf (legend).getSmallestIntegerContainer());
            target.setColour (line);
            target.strokePath (outline, juce::PathStrokeType (frameLine));
            target.restoreState();

            for (auto& legend : panel.legends)
            {
                const auto gap = gapOf (legend);
                target.setColour (line);
                // Two dots of 7 pixels finish the cut line. Their centres lie 2 pixels inside the
                // gap, so they cover the blunt ends of the stroke.
                for (auto x : { gap.getX() + 2.0f, gap.getRight() - 2.0f })
                    target.fillEllipse (juce::Rectangle<float> (7.0f, 7.0f).withCentre ({ x, legend.centre.y }));

                target.setColour (glowPass ? lightBlue : paleCyan);
                target.setFont (legendFont);
                target.drawText (legend.text, gap.translated (0.0f, -1.0f), juce::Justification::centred, false);
            }
        }

        target.setColour (line);
        target.drawRoundedRectangle (presetField, 10.0f, 2.0f);
        for (auto button : buttons)
            target.drawRoundedRectangle (button, 10.0f, 2.0f);

        target.setColour (glowPass ? lightBlue : paleCyan);
        drawLogo (target, logoCentre, 30.0f, 4.5f);
        target.setFont (wordmarkFont);
        target.drawText ("Quelto", wordmarkArea, juce::Justification::centredLeft, false);
    };

    // The glow needs a layer of its own: blurring the picture itself would soften the ground, the
    // wells and the fields as well. The inner block ends the drawing before the layer is read.
    auto glow = transparentLayer (largestWidth, largestHeight);
    {
        juce::Graphics glowGraphics (glow);
        drawLines (glowGraphics, true);
    }
    addBlurredLayer (g, glow, 7, 0.7f);
    drawLines (g, false);

    return image;
}

//==============================================================================
juce::Image ArtworkPainter::knobStrip() const
{
    const auto side = (float) knobFrameSide;
    const juce::Point<float> centre (side * 0.5f, side * 0.5f);
    // With frames of 224 pixels this is 112; the knob's measures below are mostly fractions of it.
    const auto r = side * 0.5f;
    const auto arcRadius = r * 0.80f;
    const auto arcThickness = r * 0.075f;

    // The knob body is the same in every frame: draw it once.
    auto body = transparentLayer (knobFrameSide, knobFrameSide);
    {
        juce::Graphics g (body);

        auto shadow = transparentLayer (knobFrameSide, knobFrameSide);
        {
            juce::Graphics s (shadow);
            s.setColour (juce::Colours::black.withAlpha (0.7f));
            // Slightly larger than the body (1.36 against 1.32 times the radius) and moved down by
            // 0.05, so that after the blur a soft edge remains visible, mostly below the knob.
            s.fillEllipse (juce::Rectangle<float> (r * 1.36f, r * 1.36f).withCentre (centre.translated (0.0f, r * 0.05f)));
        }
        addBlurredLayer (g, shadow, 4, 1.0f);

        // The dark track covers the full travel in every frame. It is 3 pixels wider than the lit
        // arc, which leaves a dark rim of 1.5 pixels on either side of the light.
        juce::Path groove;
        groove.addCentredArc (centre.x, centre.y, arcRadius, arcRadius, 0.0f, knobStartAngle, knobStartAngle + knobTravel, true);
        g.setColour (juce::Colour (0xFF030B1C).withAlpha (0.9f));
        g.strokePath (groove, juce::PathStrokeType (arcThickness + 3.0f, juce::PathStrokeType::curved, juce::PathStrokeType::rounded));

        const auto bodyBounds = juce::Rectangle<float> (r * 1.32f, r * 1.32f).withCentre (centre);
        g.setGradientFill (juce::ColourGradient (juce::Colour (0xFF2A5487), centre.x, bodyBounds.getY(),
                                                 juce::Colour (0xFF0A1A35), centre.x, bodyBounds.getBottom(), false));
        g.fillEllipse (bodyBounds);

        // The face's gradient runs from dark to light, opposite to the body's, so the ring of 0.1
        // times the radius left around it reads as a raised rim.
        const auto face = bodyBounds.reduced (r * 0.1f);
        g.setGradientFill (juce::ColourGradient (juce::Colour (0xFF0D2343), centre.x, face.getY(),
                                                 juce::Colour (0xFF1B3E6C), centre.x, face.getBottom(), false));
        g.fillEllipse (face);

        // The highlight fades out at the body's centre height, so just the upper half of the rim
        // catches light.
        g.setGradientFill (juce::ColourGradient (juce::Colour (0xFF6FB7EE).withAlpha (0.75f), centre.x, bodyBounds.getY(),
                                                 juce::Colour (0xFF6FB7EE).withAlpha (0.0f), centre.x, bodyBounds.getCentreY(), false));
        g.drawEllipse (bodyBounds.reduced (1.0f), 2.0f);
    }

    // The frames are stacked downwards: frame n starts at y = n * 224, and 127 of them make a
    // strip 28448 pixels tall. Code that reads the strip depends on this order and on both
    // constants.
    juce::Image strip (juce::Image::ARGB, knobFrameSide, knobFrameSide * knobFrames, true);
    juce::Graphics g (strip);

    for (int frame = 0; frame < knobFrames; ++frame)
    {
        // Dividing by the number of steps, not frames, puts the last frame exactly on the end of
        // the travel. Frame 0 is at -135 degrees, frame 63 points straight up and frame 126 is at
        // +135, about 2.14 degrees apart.
        const auto angle = knobStartAngle + knobTravel * (float) frame / (float) (knobFrames - 1);

        auto layer = transparentLayer (knobFrameSide, knobFrameSide);
        auto glow = transparentLayer (knobFrameSide, knobFrameSide);
        {
            juce::Graphics lg (layer);
            juce::Graphics gg (glow);
            lg.drawImageAt (body, 0, 0);

            // Frame 0 keeps an empty path, so no arc is lit at the lowest position and the dot
            // alone shows where the knob stands.
            juce::Path arc;
            if (frame > 0)
                arc.addCentredArc (centre.x, centre.y, arcRadius, arcRadius, 0.0f, knobStartAngle, angle, true);

            // The pointer dot is centred at 0.42 of the radius, well within the face, which
            // reaches to 0.56.
            const auto dot = juce::Rectangle<float> (r * 0.13f, r * 0.13f).withCentre (onCircle (centre, r * 0.42f, angle));

            gg.setColour (lightBlue);
            gg.strokePath (arc, juce::PathStrokeType (arcThickness, juce::PathStrokeType::curved, juce::PathStrokeType::rounded));
            gg.fillEllipse (dot);

            // Laid over the body but under the sharp arc and dot: later, it would veil them;
            // earlier, the body would cover it.
            lg.drawImageAt (Blur::blurred (glow, 4), 0, 0);

            lg.setColour (lightBlue);
            lg.strokePath (arc, juce::PathStrokeType (arcThickness, juce::PathStrokeType::curved, juce::PathStrokeType::rounded));
            lg.setColour (paleCyan.withAlpha (0.55f));
            // A paler core, 0.3 of the arc's thickness, gives the lit line a bright middle.
            lg.strokePath (arc, juce::PathStrokeType (arcThickness * 0.3f, juce::PathStrokeType::curved, juce::PathStrokeType::rounded));

            lg.setColour (lightBlue);
            lg.fillEllipse (dot);
            lg.setColour (paleCyan);
            lg.fillEllipse (dot.reduced (dot.getWidth() * 0.28f));
        }

        g.drawImageAt (layer, 0, frame * knobFrameSide);
    }

    return strip;
}

//==============================================================================
juce::Image ArtworkPainter::powerSwitch (bool lit) const
{
    constexpr int side = 487;
    const juce::Point<float> centre (side * 0.5f, side * 0.5f);
    auto image = transparentLayer (side, side);
    juce::Graphics g (image);

    // The disc leaves 38.5 pixels free on each side of the picture, room for the lit state's glow
    // to fade out before the edge.
    const auto base = juce::Rectangle<float> (410.0f, 410.0f).withCentre (centre);
    g.setGradientFill (juce::ColourGradient (juce::Colour (0xFF143562), centre.x, base.getY(), juce::Colour (0xFF06142C), centre.x, base.getBottom(), false));
    g.fillEllipse (base);
    g.setColour (juce::Colour (0xFF2A5C92).withAlpha (0.8f));
    g.drawEllipse (base.reduced (2.0f), 4.0f);

    // Both states go through this one drawing with different colours, so that nothing moves when
    // the switch is toggled.
    const auto drawSymbol = [&] (juce::Graphics& target, juce::Colour ring, juce::Colour symbol)
    {
        target.setColour (ring);
        target.drawEllipse (juce::Rectangle<float> (350.0f, 350.0f).withCentre (centre), 18.0f);

        juce::Path power;
        // The arc runs clockwise from about 40 to 320 degrees and leaves an opening of about 79
        // degrees at the top. The bar passes through it as a separate sub-path, so no line joins
        // the two.
        power.addCentredArc (centre.x, centre.y + 10.0f, 82.0f, 82.0f, 0.0f, 0.22f * juce::MathConstants<float>::pi,
                             1.78f * juce::MathConstants<float>::pi, true);
        power.startNewSubPath (centre.x, centre.y - 110.0f);
        power.lineTo (centre.x, centre.y - 15.0f);
        target.setColour (symbol);
        target.strokePath (power, juce::PathStrokeType (26.0f, juce::PathStrokeType::curved, juce::PathStrokeType::rounded));
    };

    if (lit)
    {
        auto glow = transparentLayer (side, side);
        {
            juce::Graphics gg (glow);
            drawSymbol (gg, lightBlue, lightBlue);
        }
        addBlurredLayer (g, glow, 12, 1.0f);
        drawSymbol (g, lightBlue, paleCyan);
        // A thin pale line along the middle of the 18 pixel ring, for the lit state alone.
        g.setColour (paleCyan.withAlpha (0.6f));
        g.drawEllipse (juce::Rectangle<float> (350.0f, 350.0f).withCentre (centre), 5.0f);
    }
    else
    {
        drawSymbol (g, dimBlue, dimSymbol);
    }

    return image;
}

juce::Image ArtworkPainter::oversamplingButton (bool lit) const
{
    constexpr int side = 735;
    auto image = transparentLayer (side, side);
    juce::Graphics g (image);

    // The margin of 48 pixels takes the outer half of the 16 pixel outline and most of the glow
    // around it.
    const auto box = juce::Rectangle<float> ((float) side, (float) side).reduced (48.0f);
    constexpr float corner = 120.0f;

    g.setGradientFill (juce::ColourGradient::vertical (juce::Colour (0xFF133461), box.getY(), juce::Colour (0xFF06142C), box.getBottom()));
    g.fillRoundedRectangle (box, corner);

    const auto textFont = font (124.0f, 0.02f);
    // Line and text have separate colours because the lit face has pale text within a light blue
    // outline, while the glow pass draws both in the same blue.
    const auto drawFace = [&] (juce::Graphics& target, juce::Colour line, juce::Colour text)
    {
        target.setColour (line);
        target.drawRoundedRectangle (box, corner, 16.0f);
        target.setColour (text);
        target.setFont (textFont);
        target.drawText ("Over", juce::Rectangle<float> (0.0f, 215.0f, (float) side, 140.0f), juce::Justification::centred, false);
        target.drawText ("sampling", juce::Rectangle<float> (0.0f, 360.0f, (float) side, 140.0f), juce::Justification::centred, false);
    };

    if (lit)
    {
        // A faint tint over the whole box sets the lit state apart beyond its outline and text. It
        // goes under the glow.
        g.setColour (lightBlue.withAlpha (0.12f));
        g.fillRoundedRectangle (box, corner);

        auto glow = transparentLayer (side, side);
        {
            juce::Graphics gg (glow);
            drawFace (gg, lightBlue, lightBlue);
        }
        addBlurredLayer (g, glow, 14, 1.0f);
        drawFace (g, lightBlue, paleCyan);
    }
    else
    {
        drawFace (g, dimBlue, dimSymbol);
    }

    return image;
}

juce::Image ArtworkPainter::arrow (bool pointsLeft) const
{
    constexpr int side = 2000;
    auto image = transparentLayer (side, side);
    juce::Graphics g (image);

    juce::Path triangle;
    // The tip is on the left at half height, and the corners lie equally far above and below it,
    // so the arrow is symmetric about y = 1000.
    triangle.addTriangle (330.0f, 1000.0f, 1620.0f, 255.0f, 1620.0f, 1745.0f);
    triangle = triangle.createPathWithRoundedCorners (140.0f);

    // Mirrors about the picture's vertical middle, x becoming 2000 - x: the tip's corner moves
    // from 330 to 1670. The gradient is set afterwards and runs vertically, so both arrows are lit
    // from above in the same way.
    if (! pointsLeft)
        triangle.applyTransform (juce::AffineTransform::scale (-1.0f, 1.0f, (float) side * 0.5f, 0.0f));

    g.setGradientFill (juce::ColourGradient::vertical (juce::Colour (0xFF2BBDFF), 255.0f, juce::Colour (0xFF0A86D6), 1745.0f));
    g.fillPath (triangle);
    return image;
}

juce::Image ArtworkPainter::wave (int shape) const
{
    constexpr int width = 2166, height = 1193;
    auto image = transparentLayer (width, height);
    juce::Graphics g (image);

    LfoWavetable lfo;
    lfo.prepare (48000.0f); // the tables do not depend on the rate
    const auto& table = lfo.getTable (shape);
    std::vector<float> values (table.begin(), table.end());
    // With the first value repeated, the curve reaches the right end at the height it started
    // from.
    values.push_back (values.front()); // one whole period: the next one starts where this one began

    // Scales the largest deviation to the full height, so a table peaking at 0.5 is drawn at twice
    // its values. A table of zeros keeps a scale of 1, which avoids a division by zero and gives a
    // flat line.
    float peak = 0.0f;
    for (auto v : values)
        peak = juce::jmax (peak, std::abs (v));
    const auto scale = peak > 0.0f ? 1.0f / peak : 1.0f;

    // The margins, 60 pixels at the sides and 80 above and below the peaks, hold half of the
    // widest glow stroke, 32 pixels.
    const auto left = 60.0f, right = (float) width - 60.0f;
    const auto zero = (float) height * 0.5f;
    const auto amplitude = zero - 80.0f;

    juce::Path curve;
    for (size_t i = 0; i < values.size(); ++i)
    {
        // Divided by the number of intervals, so the first point lies on the left margin and the
        // last on the right one. Positive values go up, hence the subtraction in y.
        const auto x = left + (right - left) * (float) i / (float) (values.size() - 1);
        const auto y = zero - amplitude * values[i] * scale;
        if (i == 0)
            curve.startNewSubPath (x, y);
        else
            curve.lineTo (x, y);
    }

    // The curve closed along the zero line encloses the space between the two, above the line for
    // positive values and below it for negative ones.
    auto area = curve;
    area.lineTo (right, zero);
    area.lineTo (left, zero);
    area.closeSubPath();

    {
        // The clip to the enclosed area must end with this block; otherwise the strokes below
        // would lose the half that lies outside it.
        juce::Graphics::ScopedSaveState state (g);
        g.reduceClipRegion (area);
        g.setColour (lightBlue.withAlpha (0.5f));
        // A pitch of 43 pixels lands on whole screen pixels at the 100 % and 200 % zooms (5 and 10 pixels),
        // so the stripes stay even there instead of beating against the screen's grid.
        for (int x = (int) left; x < (int) right; x += 43)
            g.fillRect (x, 0, 17, height);
    }

    const juce::PathStrokeType stroke (18.0f, juce::PathStrokeType::curved, juce::PathStrokeType::rounded);

    // A glow of a few wide translucent strokes: flat bands keep the file small and look smooth once scaled down.
    for (auto [glowWidth, alpha] : { std::pair<float, float> { 64.0f, 0.07f }, { 44.0f, 0.1f }, { 30.0f, 0.16f } })
    {
        // The strokes overlap, so their opacities build up towards the curve: about 7 % in the
        // outermost band, 16 % in the next and 30 % where all three lie.
        g.setColour (lightBlue.withAlpha (alpha));
        g.strokePath (curve, juce::PathStrokeType (glowWidth, juce::PathStrokeType::curved, juce::PathStrokeType::rounded));
    }

    g.setColour (lightBlue);
    g.strokePath (curve, stroke);
    g.setColour (paleCyan.withAlpha (0.85f));
    g.strokePath (curve, juce::PathStrokeType (6.0f, juce::PathStrokeType::curved, juce::PathStrokeType::rounded));
    return image;
}

juce::Image ArtworkPainter::wordmarkCard() const
{
    constexpr int width = 820, height = 312;
    juce::Image image (juce::Image::RGB, width, height, true);
    juce::Graphics g (image);

    g.setGradientFill (juce::ColourGradient::vertical (juce::Colour (0xFF0C2650), 0.0f, juce::Colour (0xFF061632), (float) height));
    g.fillAll();

    const juce::Point<float> centre (width * 0.5f, height * 0.5f);
    // Dots 16 pixels apart; the columns run from x = 10 to 810 and so leave the same margin on the
    // left and right.
    for (int y = 8; y < height; y += 16)
    {
        for (int x = 10; x < width; x += 16)
        {
            // The distance is measured in card widths, so the dots fade from the middle outwards.
            // Near the centre the value is capped at 0.32; the dot at (10, 8) is about 0.52 widths
            // away and gets 0.34 - 0.26 = 0.08.
            const auto distance = centre.getDistanceFrom ({ (float) x, (float) y }) / (float) width;
            g.setColour (lightBlue.withAlpha (juce::jlimit (0.06f, 0.32f, 0.34f - distance * 0.5f)));
            g.fillEllipse (juce::Rectangle<float> (3.6f, 3.6f).withCentre ({ (float) x, (float) y }));
        }
    }

    const auto wordmarkFont = font (138.0f, 0.04f);
    // Raised by 6 pixels from the exact middle. The glow and the sharp text share this rectangle,
    // which keeps them aligned.
    const auto area = juce::Rectangle<float> ((float) width, (float) height).translated (0.0f, -6.0f);

    auto glow = transparentLayer (width, height);
    {
        juce::Graphics gg (glow);
        gg.setColour (lightBlue);
        gg.setFont (wordmarkFont);
        gg.drawText ("Quelto", area, juce::Justification::centred, false);
    }
    addBlurredLayer (g, glow, 10, 0.9f);

    g.setColour (paleCyan);
    g.setFont (wordmarkFont);
    g.drawText ("Quelto", area, juce::Justification::centred, false);
    return image;
}

juce::Image ArtworkPainter::menuButton() const
{
    constexpr int width = 55, height = 175;
    auto image = transparentLayer (width, height);
    juce::Graphics g (image);

    g.setColour (lightBlue);
    // Centres 58 pixels apart, with the middle one at half the height, leave 18 pixels between the
    // dots and 9.5 above and below them.
    for (auto y : { 29.5f, 87.5f, 145.5f })
        g.fillEllipse (juce::Rectangle<float> (40.0f, 40.0f).withCentre ({ width * 0.5f, y }));

    return image;
}
