#pragma once

#include "editor/panels/PanelControls.h"

#include <array>

class OndariAudioProcessor;

// The LFO panel in the upper left of the plug-in window: speed knob, wave-shape list with its arrows, the
// picture of the current shape and the LFO switch. Owned by the editor, which also calls refreshWaveImage.
class Ondari_LFOGUI : public juce::Component,
                      public juce::ComboBox::Listener,
                      public juce::Button::Listener
{
public:
    explicit Ondari_LFOGUI (OndariAudioProcessor& processorToUse);
    ~Ondari_LFOGUI() override;

    void paint (juce::Graphics& g) override;
    void resized() override;

    void comboBoxChanged (juce::ComboBox* comboBoxThatHasChanged) override;
    void buttonClicked (juce::Button* button) override;

    // Shows the picture of the shape in the tree's raw "tipolfo" value.
    void refreshWaveImage();

private:
    juce::Slider speedKnob;
    juce::ComboBox shapeList;
    juce::ImageButton lfoButton;
    juce::ImageButton nextShapeButton;
    juce::ImageButton previousShapeButton;

    // Declared after their controls, so they are destroyed first.
    std::unique_ptr<PanelControls::SliderAttachment> speedAttachment;
    std::unique_ptr<PanelControls::ComboBoxAttachment> shapeListAttachment;
    std::unique_ptr<PanelControls::ButtonAttachment> lfoButtonAttachment;

    juce::Image onImage, offImage, rightArrowImage, leftArrowImage;

    juce::ImageComponent wavePicture;
    std::array<juce::Image, 6> waveImages;

    int currentShapeId = 1;

    OndariAudioProcessor& processor;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Ondari_LFOGUI)
};
