#include "editor/panels/Ondari_LFOGUI.h"

#include "processor/OndariAudioProcessor.h"
#include "processor/ParameterIds.h"

#include "BinaryData.h"

namespace
{
    // The list is bound by index: its third text differs in case from the parameter's "Diente de Sierra".
    const juce::StringArray shapeTexts { "Sinusoidal", "Cuadrada", "Diente de sierra",
                                         "Triangular", "Rayado", "No tan loco" };

    constexpr int numShapes = 6;
}

Ondari_LFOGUI::Ondari_LFOGUI (OndariAudioProcessor& processorToUse)
    : processor (processorToUse)
{
    setSize (292, 208);

    offImage = PanelControls::loadImage (BinaryData::off_png, BinaryData::off_pngSize);
    onImage = PanelControls::loadImage (BinaryData::on_png, BinaryData::on_pngSize);
    rightArrowImage = PanelControls::loadImage (BinaryData::right_png, BinaryData::right_pngSize);
    leftArrowImage = PanelControls::loadImage (BinaryData::left_png, BinaryData::left_pngSize);

    waveImages[0] = PanelControls::loadImage (BinaryData::sine_png, BinaryData::sine_pngSize);
    waveImages[1] = PanelControls::loadImage (BinaryData::square_png, BinaryData::square_pngSize);
    waveImages[3] = PanelControls::loadImage (BinaryData::triangle_png, BinaryData::triangle_pngSize);
    waveImages[2] = PanelControls::loadImage (BinaryData::saw_png, BinaryData::saw_pngSize);
    waveImages[4] = PanelControls::loadImage (BinaryData::scratchThat_png, BinaryData::scratchThat_pngSize);
    waveImages[5] = PanelControls::loadImage (BinaryData::notInsane_png, BinaryData::notInsane_pngSize);

    // Added first, so it lies beneath every control.
    addAndMakeVisible (wavePicture);

    auto& tree = processor.parameterTree;
    PanelControls::setUpKnob (*this, speedKnob, " Hz", tree, ParameterIds::velocidad, speedAttachment);
    PanelControls::setUpList (*this, shapeList, shapeTexts, this, tree, ParameterIds::tipolfo, shapeListAttachment);
    PanelControls::setUpSwitch (*this, lfoButton, offImage, onImage, tree, ParameterIds::lfoboton, lfoButtonAttachment);
    PanelControls::setUpArrow (*this, nextShapeButton, rightArrowImage, *this);
    PanelControls::setUpArrow (*this, previousShapeButton, leftArrowImage, *this);

    currentShapeId = static_cast<int> (tree.getRawParameterValue (ParameterIds::tipolfo)->load() + 1.0f);
    refreshWaveImage();
}

Ondari_LFOGUI::~Ondari_LFOGUI() = default;

void Ondari_LFOGUI::paint (juce::Graphics&) {}

void Ondari_LFOGUI::resized()
{
    using PanelControls::scaled;
    const auto w = getWidth();
    const auto h = getHeight();

    wavePicture.setBounds (scaled (w, 6.497948f), scaled (h, 29.192188f), scaled (w, 86.52531f), scaled (h, 66.99847f));
    speedKnob.setBounds (scaled (w, 2.0519836f), scaled (h, 63.169983f), scaled (w, 23.255814f), scaled (w, 23.255814f));
    shapeList.setBounds (scaled (w, 8.207934f), scaled (h, 23.449463f), scaled (w, 47.87962f), scaled (h, 9.57121f));
    lfoButton.setBounds (scaled (w, 73.187416f), scaled (h, 22.492342f), scaled (w, 18.125854f), scaled (w, 18.125854f));
    nextShapeButton.setBounds (scaled (w, 62.927498f), scaled (h, 22.970903f), scaled (w, 6.8399453f), scaled (w, 6.8399453f));
    previousShapeButton.setBounds (scaled (w, 56.08755f), scaled (h, 22.970903f), scaled (w, 6.8399453f), scaled (w, 6.8399453f));
}

void Ondari_LFOGUI::comboBoxChanged (juce::ComboBox* comboBoxThatHasChanged)
{
    if (comboBoxThatHasChanged != &shapeList)
        return;

    refreshWaveImage();

    // A "tipolfo" change set through the parameter on this thread reaches the list before the tree's raw value
    // follows, so the refresh above may have read the previous shape. Look again once the parameter's
    // notification has finished, so that the picture (and the arrows' stepping) follow the current shape.
    if (shapeList.getSelectedId() != currentShapeId)
    {
        juce::MessageManager::callAsync ([safeThis = juce::Component::SafePointer<Ondari_LFOGUI> (this)]
        {
            if (safeThis != nullptr)
                safeThis->refreshWaveImage();
        });
    }
}

void Ondari_LFOGUI::buttonClicked (juce::Button* button)
{
    if (button == &nextShapeButton)
        processor.nextLfoShape();
    else if (button == &previousShapeButton)
        processor.previousLfoShape();
    else
        return;

    // The picture and the id follow the stepped raw value at once, and so does the sound; the parameter and
    // the host follow when the list's asynchronous change reaches its attachment.
    refreshWaveImage();
    shapeList.setSelectedId (currentShapeId, juce::sendNotificationAsync);
}

void Ondari_LFOGUI::refreshWaveImage()
{
    const auto shape = processor.getLfoShape();
    currentShapeId = shape + 1;

    if (juce::isPositiveAndBelow (shape, numShapes))
        wavePicture.setImage (waveImages[(size_t) shape], juce::RectanglePlacement::stretchToFit);
}
