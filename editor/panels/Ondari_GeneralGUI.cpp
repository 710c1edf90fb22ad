/*
 * Makes the bottom panel work: the constructor sizes it, loads the switch pictures and binds each
 * control to its parameter, and resized places the controls as whole percentages of the current
 * size.
 */
#include "editor/panels/Ondari_GeneralGUI.h"

#include "processor/OndariAudioProcessor.h"
#include "processor/ParameterIds.h"

#include "BinaryData.h"

Ondari_GeneralGUI::Ondari_GeneralGUI (OndariAudioProcessor& processorToUse)
    : processor (processorToUse)
{
    setSize (620, 170);

    overOnImage = PanelControls::loadImage (BinaryData::overOn_png, BinaryData::overOn_pngSize);
    overOffImage = PanelControls::loadImage (BinaryData::overOff_png, BinaryData::overOff_pngSize);

    auto& tree = processor.parameterTree;
    PanelControls::setUpKnob (*this, dryWetKnob, " %", tree, ParameterIds::drywet, dryWetAttachment);
    PanelControls::setUpKnob (*this, volumeKnob, " dB", tree, ParameterIds::volumen, volumeAttachment);
    PanelControls::setUpSwitch (*this, oversamplingButton, overOffImage, overOnImage,
                                tree, ParameterIds::oversampling, oversamplingAttachment);
}

Ondari_GeneralGUI::~Ondari_GeneralGUI() = default;

void Ondari_GeneralGUI::paint (juce::Graphics&) {}

void Ondari_GeneralGUI::resized()
{
    // This panel lays out in integers, unlike the LFO and distortion panels.
    const auto w = getWidth();
    const auto h = getHeight();

    // Multiplying first matters in integers, since 11 / 100 alone would be 0. At 620 x 170 this
    // gives x 68, y 11 and side 117. Both sides come from the width, so the knob stays square.
    dryWetKnob.setBounds (w * 11 / 100, h * 7 / 100, w * 19 / 100, w * 19 / 100);
    volumeKnob.setBounds (w * 69 / 100, h * 7 / 100, w * 19 / 100, w * 19 / 100);
    oversamplingButton.setBounds (w * 42 / 100, h * 13 / 100, w * 17 / 100, w * 17 / 100);
}
