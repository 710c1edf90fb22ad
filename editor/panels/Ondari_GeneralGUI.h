#pragma once

#include "editor/panels/PanelControls.h"

class OndariAudioProcessor;

// The bottom panel of the plug-in window: the dry/wet and volume knobs and the oversampling switch. Owned by
// the editor; it paints nothing, so the editor's background and its captions show through.
class Ondari_GeneralGUI : public juce::Component
{
public:
    explicit Ondari_GeneralGUI (OndariAudioProcessor& processorToUse);
    ~Ondari_GeneralGUI() override;

    void paint (juce::Graphics& g) override;
    void resized() override;

private:
    juce::Slider dryWetKnob;
    juce::Slider volumeKnob;
    juce::ImageButton oversamplingButton;

    // Declared after their controls, so they are destroyed first.
    std::unique_ptr<PanelControls::SliderAttachment> dryWetAttachment;
    std::unique_ptr<PanelControls::SliderAttachment> volumeAttachment;
    std::unique_ptr<PanelControls::ButtonAttachment> oversamplingAttachment;

    juce::Image overOnImage;
    juce::Image overOffImage;

    OndariAudioProcessor& processor;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Ondari_GeneralGUI)
};
