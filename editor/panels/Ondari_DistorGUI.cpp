#include "editor/panels/Ondari_DistorGUI.h"

#include "processor/OndariAudioProcessor.h"
#include "processor/ParameterIds.h"

#include "BinaryData.h"

namespace
{
    // Spelled out as strings: bare UTF-8 pointers would pick the list's const char* constructor, which reads
    // them byte by byte and garbles the accents.
    const juce::StringArray typeTexts { juce::String (juce::CharPointer_UTF8 ("Met\xc3\xa1lica")),
                                        juce::String (juce::CharPointer_UTF8 ("Desgaste anal\xc3\xb3gico")),
                                        juce::String ("Saturado"),
                                        juce::String ("Cambio de juego") };
}

Ondari_DistorGUI::Ondari_DistorGUI (OndariAudioProcessor& processorToUse)
    : processor (processorToUse)
{
    setSize (292, 208);

    offImage = PanelControls::loadImage (BinaryData::off_png, BinaryData::off_pngSize);
    onImage = PanelControls::loadImage (BinaryData::on_png, BinaryData::on_pngSize);
    rightArrowImage = PanelControls::loadImage (BinaryData::right_png, BinaryData::right_pngSize);
    leftArrowImage = PanelControls::loadImage (BinaryData::left_png, BinaryData::left_pngSize);

    auto& tree = processor.parameterTree;
    PanelControls::setUpKnob (*this, amountKnob, " %", tree, ParameterIds::distorsion, amountAttachment);
    PanelControls::setUpList (*this, typeList, typeTexts, nullptr, tree, ParameterIds::tipodistorsion, typeListAttachment);
    PanelControls::setUpSwitch (*this, distortionButton, offImage, onImage,
                                tree, ParameterIds::distorsionBoton, distortionButtonAttachment);
    PanelControls::setUpArrow (*this, nextTypeButton, rightArrowImage, *this);
    PanelControls::setUpArrow (*this, previousTypeButton, leftArrowImage, *this);

    currentTypeId = static_cast<int> (tree.getRawParameterValue (ParameterIds::tipodistorsion)->load() + 1.0f);
}

Ondari_DistorGUI::~Ondari_DistorGUI() = default;

void Ondari_DistorGUI::paint (juce::Graphics&) {}

void Ondari_DistorGUI::resized()
{
    using PanelControls::scaled;
    const auto w = getWidth();
    const auto h = getHeight();

    amountKnob.setBounds (scaled (w, 33.51573f), scaled (h, 35.413475f), scaled (w, 41.039673f), scaled (w, 41.039673f));
    typeList.setBounds (scaled (w, 43.77565f), scaled (h, 24.406584f), scaled (w, 47.87962f), scaled (h, 9.57121f));
    distortionButton.setBounds (scaled (w, 7.865937f), scaled (h, 23.449463f), scaled (w, 18.125854f), scaled (w, 18.125854f));
    nextTypeButton.setBounds (scaled (w, 36.25171f), scaled (h, 23.928024f), scaled (w, 6.8399453f), scaled (w, 6.8399453f));
    previousTypeButton.setBounds (scaled (w, 29.411766f), scaled (h, 23.928024f), scaled (w, 6.8399453f), scaled (w, 6.8399453f));
}

void Ondari_DistorGUI::buttonClicked (juce::Button* button)
{
    if (button == &nextTypeButton)
        processor.nextDistortionType();
    else if (button == &previousTypeButton)
        processor.previousDistortionType();
    else
        return;

    // Taken from the stepped raw value, so an arrow steps from the current type whatever changed it last.
    currentTypeId = static_cast<int> (processor.parameterTree.getRawParameterValue (ParameterIds::tipodistorsion)->load()) + 1;

    // The sound changes at once through the raw value; the parameter and the host follow when the list's
    // asynchronous change reaches its attachment.
    typeList.setSelectedId (currentTypeId, juce::sendNotificationAsync);
}
