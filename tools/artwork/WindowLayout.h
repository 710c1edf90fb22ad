#pragma once

#include <juce_graphics/juce_graphics.h>

// Where the editor puts every panel and control for a window size, in window coordinates: the same fractions
// and truncations as the editor's, the preset bar's and the panels' resized, so that the artwork's frames fall
// under the controls at every zoom. Used by the artwork painter and the previews.
struct WindowLayout
{
    explicit WindowLayout (int width, int height);

    int width = 0, height = 0;

    juce::Rectangle<int> menuButton, lfoPanel, distortionPanel, generalPanel, presetBar;

    juce::Rectangle<int> presetList, newButton, saveButton, saveAsButton;

    juce::Rectangle<int> wavePicture, speedKnob, shapeList, lfoButton, nextShapeButton, previousShapeButton;

    juce::Rectangle<int> amountKnob, typeList, distortionButton, nextTypeButton, previousTypeButton;

    juce::Rectangle<int> dryWetKnob, volumeKnob, oversamplingButton;
};
