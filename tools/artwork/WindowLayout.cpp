/*
 * Turns a window size into the rectangles of its panels and controls, and finds where a control's
 * frame belongs in the background picture. The constructor sets the panels and the preset bar
 * first, since their children are percentages of those already truncated rectangles.
 * frameInPicture builds a layout for every zoom, collects one control's four edges from them, and
 * lets fittedEdge settle each edge on a single picture coordinate.
 */
#include "WindowLayout.h"

#include <array>
#include <cmath>
#include <vector>

namespace
{
    using PerZoom = std::array<float, WindowLayout::numZooms>;

    // One edge of a control, given in window pixels at every zoom, placed in the largest zoom's picture.
    float fittedEdge (const PerZoom& edge, const PerZoom& scale)
    {
        // A picture coordinate p lands at scale × p: it misses the edge there by scale × (p − onEdge).
        PerZoom onEdge {};
        for (int k = 0; k < WindowLayout::numZooms; ++k)
            onEdge[k] = edge[k] / scale[k];

        const auto opening = WindowLayout::openingZoom;
        // The tolerance is in window pixels, so dividing by the scale turns it into picture
        // pixels. An edge at 326 in the 652 pixel window has scale 652 / 1305 and lands at 652.5
        // in the picture; one window pixel is about 2 there, which allows roughly 650.5 to 654.5.
        const auto lowest = onEdge[opening] - WindowLayout::openingTolerance / scale[opening];
        const auto highest = onEdge[opening] + WindowLayout::openingTolerance / scale[opening];

        // Leaves out the opening zoom, whose miss is already bounded by the allowed range.
        const auto worstMiss = [&] (float p)
        {
            auto worst = 0.0f;
            for (int k = 0; k < WindowLayout::numZooms; ++k)
                if (k != opening)
                    worst = juce::jmax (worst, std::abs (scale[k] * (p - onEdge[k])));
            return worst;
        };

        // The worst miss is convex in p: its least value lies at an end of the allowed range or where the
        // misses of two zooms on either side of the edge are equal.
        std::vector<float> candidates { lowest, highest };
        // Two zooms miss equally at the average of their edges weighted by scale: edges 100 and
        // 103 at scales 0.5 and 1 balance at 153 / 1.5 = 102, one window pixel off in each. Points
        // outside the allowed range are clamped to its nearer end.
        for (int i = 0; i < WindowLayout::numZooms; ++i)
            for (int j = i + 1; j < WindowLayout::numZooms; ++j)
                if (i != opening && j != opening)
                    candidates.push_back (juce::jlimit (lowest, highest, (scale[i] * onEdge[i] + scale[j] * onEdge[j])
                                                                             / (scale[i] + scale[j])));

        auto best = candidates.front();
        for (auto p : candidates)
            if (worstMiss (p) < worstMiss (best))
                best = p;

        return best;
    }

    // The offset is added before the cast drops the fraction: 33.70098 % of 652 less 16 is 203.73
    // and gives 203. Rounding instead would shift controls by a pixel.
    int percentOf (int dimension, float percentage, float offset = 0.0f)
    {
        return (int) ((float) dimension * percentage / 100.0f + offset);
    }

    // A child of a panel laid out in single precision, moved into window coordinates.
    juce::Rectangle<int> floatChild (juce::Rectangle<int> parent, float x, float y, float w, float h, bool squareFromWidth)
    {
        // Position and size are truncated separately. With squareFromWidth the height is a
        // percentage of the parent's width, so equal w and h give a square: 23.255814 % of a 292
        // pixel panel is 67 both ways.
        const auto W = parent.getWidth(), H = parent.getHeight();
        return { parent.getX() + percentOf (W, x), parent.getY() + percentOf (H, y),
                 percentOf (W, w), squareFromWidth ? percentOf (W, h) : percentOf (H, h) };
    }

    // Whole-number version, which multiplies before dividing to keep precision: 619 × 19 / 100 is
    // 117, while dividing first would give 114. The side comes from the width in both directions.
    juce::Rectangle<int> integerChild (juce::Rectangle<int> parent, int x, int y, int side)
    {
        const auto W = parent.getWidth(), H = parent.getHeight();
        return { parent.getX() + W * x / 100, parent.getY() + H * y / 100, W * side / 100, W * side / 100 };
    }
}

WindowLayout::WindowLayout (int w, int h) : width (w), height (h)
{
    menuButton = { percentOf (w, 96.507355f), percentOf (h, 2.316765f), percentOf (w, 1.3786765f), percentOf (h, 5.265375f) };
    lfoPanel = { percentOf (w, 2.6041667f), percentOf (h, 15.16428f), percentOf (w, 44.791668f), percentOf (h, 44.01011f) };
    distortionPanel = { percentOf (w, 52.91054f), percentOf (h, 14.74305f), percentOf (w, 44.791668f), percentOf (h, 44.01011f) };
    generalPanel = { percentOf (w, 2.6041667f), percentOf (h, 62.6369f), percentOf (w, 94.975494f), percentOf (h, 35.80455f) };
    // Reaches past the right edge of the window: at 652 pixels it runs from 203 to 702. Its
    // children are percentages of this full width, so it must not be cut to the window here.
    presetBar = { percentOf (w, 33.70098f, -16.0f), 0, percentOf (w, 76.59314f), percentOf (h, 10.53075f) };

    const auto bar = presetBar;
    const auto barChild = [bar] (float x, float xOffset, float y, float cw, float ch)
    {
        return juce::Rectangle<int> (bar.getX() + percentOf (bar.getWidth(), x, xOffset), bar.getY() + percentOf (bar.getHeight(), y),
                                     percentOf (bar.getWidth(), cw), percentOf (bar.getHeight(), ch));
    };
    presetList = barChild (1.25f, 0.0f, 18.5f, 37.5f, 55.0f);
    newButton = barChild (42.0f, 3.0f, 21.0f, 12.5f, 49.0f);
    saveButton = barChild (57.0f, 3.0f, 21.0f, 12.5f, 49.0f);
    saveAsButton = barChild (71.5f, 7.0f, 21.0f, 12.0f, 49.0f);

    wavePicture = floatChild (lfoPanel, 6.497948f, 29.192188f, 86.52531f, 66.99847f, false);
    speedKnob = floatChild (lfoPanel, 2.0519836f, 63.169983f, 23.255814f, 23.255814f, true);
    shapeList = floatChild (lfoPanel, 8.207934f, 23.449463f, 47.87962f, 9.57121f, false);
    lfoButton = floatChild (lfoPanel, 73.187416f, 22.492342f, 18.125854f, 18.125854f, true);
    // The next arrow starts where the previous one ends, 56.08755 + 6.8399453, so the pair sits
    // side by side apart from truncation.
    nextShapeButton = floatChild (lfoPanel, 62.927498f, 22.970903f, 6.8399453f, 6.8399453f, true);
    previousShapeButton = floatChild (lfoPanel, 56.08755f, 22.970903f, 6.8399453f, 6.8399453f, true);

    amountKnob = floatChild (distortionPanel, 33.51573f, 35.413475f, 41.039673f, 41.039673f, true);
    typeList = floatChild (distortionPanel, 43.77565f, 24.406584f, 47.87962f, 9.57121f, false);
    distortionButton = floatChild (distortionPanel, 7.865937f, 23.449463f, 18.125854f, 18.125854f, true);
    nextTypeButton = floatChild (distortionPanel, 36.25171f, 23.928024f, 6.8399453f, 6.8399453f, true);
    previousTypeButton = floatChild (distortionPanel, 29.411766f, 23.928024f, 6.8399453f, 6.8399453f, true);

    dryWetKnob = integerChild (generalPanel, 11, 7, 19);
    volumeKnob = integerChild (generalPanel, 69, 7, 19);
    oversamplingButton = integerChild (generalPanel, 42, 13, 17);
}

juce::Rectangle<float> WindowLayout::frameInPicture (juce::Rectangle<int> WindowLayout::* control)
{
    PerZoom left {}, top {}, right {}, bottom {}, xScale {}, yScale {};

    for (int k = 0; k < numZooms; ++k)
    {
        const WindowLayout layout (zoomWidths[k], zoomHeights[k]);
        const auto bounds = (layout.*control).toFloat();
        left[k] = bounds.getX();
        top[k] = bounds.getY();
        right[k] = bounds.getRight();
        bottom[k] = bounds.getBottom();
        // The two axes need their own scales because the zooms differ slightly in proportion: 652
        // / 1305 is not quite 474 / 949.
        xScale[k] = (float) zoomWidths[k] / (float) zoomWidths[largestZoom];
        yScale[k] = (float) zoomHeights[k] / (float) zoomHeights[largestZoom];
    }

    // Each edge is fitted on its own, so the frame's size follows from the edges and may be
    // fractional.
    return juce::Rectangle<float>::leftTopRightBottom (fittedEdge (left, xScale), fittedEdge (top, yScale),
                                                       fittedEdge (right, xScale), fittedEdge (bottom, yScale));
}
