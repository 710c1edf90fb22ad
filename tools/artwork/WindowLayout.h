#pragma once

#include <juce_graphics/juce_graphics.h>

// Where the editor puts every panel and control for a window size, in window coordinates: the same fractions
// and truncations as the editor's, the preset bar's and the panels' resized, so that the artwork's frames fall
// under the controls at every zoom. Used by the artwork painter and the previews.
struct WindowLayout
{
    explicit WindowLayout (int width, int height);

    // The window's five zoom sizes, smallest first; every window opens at the second.
    static constexpr int numZooms = 5;
    static constexpr int zoomWidths[numZooms] = { 457, 652, 848, 979, 1305 };
    static constexpr int zoomHeights[numZooms] = { 332, 474, 617, 712, 949 };
    static constexpr int openingZoom = 1;
    static constexpr int largestZoom = numZooms - 1;

    // Where to draw a control's frame in the picture of the largest zoom so that, stretched over the window,
    // its lines run along the control's edges. The preset bar's fixed pixel offsets do not scale with the
    // picture, so no one frame fits every zoom: each edge is placed within openingTolerance pixels of the
    // control's at the opening size and, within that, where its largest miss at the other zooms is smallest.
    static constexpr float openingTolerance = 1.0f;
    static juce::Rectangle<float> frameInPicture (juce::Rectangle<int> WindowLayout::* control);

    int width = 0, height = 0;

    juce::Rectangle<int> menuButton, lfoPanel, distortionPanel, generalPanel, presetBar;

    juce::Rectangle<int> presetList, newButton, saveButton, saveAsButton;

    juce::Rectangle<int> wavePicture, speedKnob, shapeList, lfoButton, nextShapeButton, previousShapeButton;

    juce::Rectangle<int> amountKnob, typeList, distortionButton, nextTypeButton, previousTypeButton;

    juce::Rectangle<int> dryWetKnob, volumeKnob, oversamplingButton;
};
