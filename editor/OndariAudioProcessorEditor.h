#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

#include "editor/EditorPictures.h"
#include "editor/look/Ondari_LookAndFeelGeneral.h"
#include "editor/look/quelto_LookAndFeelMenu.h"
#include "editor/overlays/Ondari_Credits.h"
#include "editor/overlays/Ondari_ErrorGUI.h"
#include "editor/overlays/Ondari_InfoPlugin.h"
#include "editor/overlays/Ondari_ModelPresets.h"
#include "editor/panels/Ondari_DistorGUI.h"
#include "editor/panels/Ondari_GeneralGUI.h"
#include "editor/panels/Ondari_LFOGUI.h"
#include "editor/panels/Ondari_PresetsGUI.h"

class OndariAudioProcessor;
class PresetManager;

// Quelto's plug-in window: the background, the three control panels, the preset bar, the four overlays and
// the hamburger menus. Made by the processor's createEditor; the host's format wrapper owns and deletes it.
class OndariAudioProcessorEditor : public juce::AudioProcessorEditor,
                                   public juce::Button::Listener,
                                   public juce::ComboBox::Listener,
                                   public juce::MultiTimer
{
public:
    explicit OndariAudioProcessorEditor (OndariAudioProcessor& processorToUse);
    ~OndariAudioProcessorEditor() override;

    void paint (juce::Graphics& g) override;
    void resized() override;
    void parentHierarchyChanged() override;

    void buttonClicked (juce::Button* button) override;
    void comboBoxChanged (juce::ComboBox* comboBox) override;
    void timerCallback (int timerId) override;

    // Zoom index 1 to 5 ("70%" to "200%"); any other index keeps the current size.
    void setEditorSize (int zoomIndex);
    void applyLanguageTexts (bool english);

    // Polls the naming dialog while a Save As is pending.
    static constexpr int saveAsTimerId = 1;
    static constexpr int saveAsPollIntervalMs = 66;
    // Applies the stored language and zoom once, right after the window opens.
    static constexpr int openingTimerId = 2;

private:
    void applyStoredLanguageAndZoom();
    void buildMenuSpanish();
    void buildMenuEnglish();
    void fillMenu (juce::PopupMenu& menu, const juce::String& viewText, const juce::String& languageText,
                   const juce::String& creditsText, const juce::String& helpText);

    void saveAs();
    void save();
    void finishSaveAs();
    void loadChosenPreset();
    void showMenu();

    struct Message
    {
        juce::String title, text;
    };

    void showMessage (const Message& spanish, const Message& english);
    void showSaveFailed();

    // First of all: every member below takes its pictures from the image cache as it is made.
    EditorPictures pictures;

    // Declared before the components so that they outlive every component that draws through them.
    Ondari_LookAndFeelGeneral generalLookAndFeel;
    quelto_LookAndFeelMenu menuLookAndFeel;

    Ondari_LFOGUI lfoPanel;
    Ondari_DistorGUI distortionPanel;
    Ondari_GeneralGUI generalPanel;
    Ondari_PresetsGUI presetBar;
    Ondari_ModelPresets namingDialog;
    Ondari_Credits creditsOverlay;
    Ondari_InfoPlugin helpOverlay;
    Ondari_ErrorGUI messageOverlay;

    juce::ImageButton menuButton;
    juce::PopupMenu menuSpanish;
    juce::PopupMenu menuEnglish;

    // Never shown: it only carries the menu's zoom choice into "size".
    juce::ComboBox sizeComboBox;
    std::unique_ptr<juce::AudioProcessorValueTreeState::ComboBoxAttachment> sizeAttachment;

    juce::Image backgroundSpanish;
    juce::Image backgroundEnglish;
    juce::ImageComponent backgroundComponent;
    juce::Image menuImage;

    PresetManager* presetManager = nullptr;
    OndariAudioProcessor& audioProcessor;

    // The opening timer found the window held by a host's wrapper but not yet on the screen.
    bool openingWaitsForScreen = false;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (OndariAudioProcessorEditor)
};
