#pragma once

#include "editor/panels/PanelControls.h"

class OndariAudioProcessor;

// The distortion panel in the upper right of the plug-in window: amount knob, type list with its arrows and
// the distortion switch. Owned by the editor; it paints nothing.
class Ondari_DistorGUI : public juce::Component,
                         public juce::Button::Listener
{
public:
    explicit Ondari_DistorGUI (OndariAudioProcessor& processorToUse);
    ~Ondari_DistorGUI() override;

    void paint (juce::Graphics& g) override;
    void resized() override;

    void buttonClicked (juce::Button* button) override;

private:
    juce::Slider amountKnob;
    juce::ComboBox typeList;
    juce::ImageButton distortionButton;
    juce::ImageButton nextTypeButton;
    juce::ImageButton previousTypeButton;

    // Declared after their controls, so they are destroyed first.
    std::unique_ptr<PanelControls::SliderAttachment> amountAttachment;
    std::unique_ptr<PanelControls::ComboBoxAttachment> typeListAttachment;
    std::unique_ptr<PanelControls::ButtonAttachment> distortionButtonAttachment;

    juce::Image onImage, offImage, rightArrowImage, leftArrowImage;

    int currentTypeId = 1;

    OndariAudioProcessor& processor;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Ondari_DistorGUI)
};
