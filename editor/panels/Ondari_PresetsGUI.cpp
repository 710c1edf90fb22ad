#include "editor/panels/Ondari_PresetsGUI.h"

#include "editor/panels/PanelControls.h"
#include "processor/OndariAudioProcessor.h"
#include "processor/PresetManager.h"

namespace
{
    // Every listed file ends in the preset extension, but the framework keeps a leading dot as part of a file
    // name, so for a file named only by the extension the name comes back whole. Such a file has no name.
    juce::String listedPresetName (const PresetManager& manager, int index)
    {
        const auto name = manager.getPresetName (index);
        return name == manager.presetFiles[index].getFileName() ? juce::String() : name;
    }
}

Ondari_PresetsGUI::Ondari_PresetsGUI (OndariAudioProcessor& processorToUse)
    : processor (processorToUse)
{
    setSize (400, 200);

    newButton.setButtonText ("Nuevo");
    newButton.addListener (this);
    addAndMakeVisible (newButton);

    saveButton.setButtonText ("Guardar");
    addAndMakeVisible (saveButton);

    saveAsButton.setButtonText ("Guardar Como");
    addAndMakeVisible (saveAsButton);

    presetList.setJustificationType (juce::Justification::centred);
    presetList.setLookAndFeel (&presetListLookAndFeel);
    addAndMakeVisible (presetList);

    presetManager = processor.presetManager.get();

    refreshPresetList();
}

Ondari_PresetsGUI::~Ondari_PresetsGUI()
{
    presetList.setLookAndFeel (nullptr);
}

void Ondari_PresetsGUI::paint (juce::Graphics&) {}

void Ondari_PresetsGUI::resized()
{
    using PanelControls::scaled;
    const auto w = getWidth();
    const auto h = getHeight();

    presetList.setBounds (scaled (w, 1.25f), scaled (h, 18.5f), scaled (w, 37.5f), scaled (h, 55.0f));
    newButton.setBounds (scaled (w, 42.0f, 3.0f), scaled (h, 21.0f), scaled (w, 12.5f), scaled (h, 49.0f));
    saveButton.setBounds (scaled (w, 57.0f, 3.0f), scaled (h, 21.0f), scaled (w, 12.5f), scaled (h, 49.0f));
    saveAsButton.setBounds (scaled (w, 71.5f, 7.0f), scaled (h, 21.0f), scaled (w, 12.0f), scaled (h, 49.0f));
}

void Ondari_PresetsGUI::buttonClicked (juce::Button* button)
{
    if (button != &newButton)
        return;

    presetManager->newPreset();
    refreshPresetList();
}

void Ondari_PresetsGUI::refreshPresetList()
{
    const auto name = presetManager->getCurrentPresetName();

    presetList.clear (juce::dontSendNotification);

    const auto numPresets = presetManager->getNumPresets();

    // Ids come from file positions, so an entry skipped for its empty name leaves a gap.
    for (int i = 0; i < numPresets; ++i)
        if (const auto presetName = listedPresetName (*presetManager, i); presetName.isNotEmpty())
            presetList.addItem (presetName, i + 1);

    presetList.setText (name, juce::dontSendNotification);
}
