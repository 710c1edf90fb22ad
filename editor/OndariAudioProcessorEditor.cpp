#include "editor/OndariAudioProcessorEditor.h"

#include "processor/OndariAudioProcessor.h"
#include "processor/ParameterIds.h"
#include "processor/PresetManager.h"

#include <BinaryData.h>

namespace
{
    constexpr int initialWidth = 652;
    constexpr int initialHeight = 474;

    struct ZoomSize
    {
        int width, height;
    };

    // Indexed by zoom index - 1, the "size" choices "70%" to "200%".
    constexpr ZoomSize zoomSizes[] = { { 457, 332 }, { 652, 474 }, { 848, 617 }, { 979, 712 }, { 1305, 949 } };
    const juce::StringArray zoomTexts { "70%", "100%", "130%", "150%", "200%" };

    // The layout is single precision and truncates toward zero: the background art's frames are drawn for
    // exactly these pixels.
    int percentOf (int dimension, float percent)
    {
        return (int) ((float) dimension * percent / 100.0f);
    }

    struct Layout
    {
        juce::Rectangle<int> menuButton, lfoPanel, distortionPanel, generalPanel, presetBar;
    };

    Layout layoutFor (int w, int h)
    {
        Layout layout;
        layout.menuButton = { percentOf (w, 96.507355f), percentOf (h, 2.316765f),
                              percentOf (w, 1.3786765f), percentOf (h, 5.265375f) };
        layout.lfoPanel = { percentOf (w, 2.6041667f), percentOf (h, 15.16428f),
                            percentOf (w, 44.791668f), percentOf (h, 44.01011f) };
        layout.distortionPanel = { percentOf (w, 52.91054f), percentOf (h, 14.74305f),
                                   percentOf (w, 44.791668f), percentOf (h, 44.01011f) };
        layout.generalPanel = { percentOf (w, 2.6041667f), percentOf (h, 62.6369f),
                                percentOf (w, 94.975494f), percentOf (h, 35.80455f) };
        // The bar is wider than the room to its right; the window clips what lies beyond its edge.
        layout.presetBar = { (int) ((float) w * 33.70098f / 100.0f - 16.0f), 0,
                             percentOf (w, 76.59314f), percentOf (h, 10.53075f) };
        return layout;
    }
}

OndariAudioProcessorEditor::OndariAudioProcessorEditor (OndariAudioProcessor& processorToUse)
    : juce::AudioProcessorEditor (processorToUse),
      lfoPanel (processorToUse),
      distortionPanel (processorToUse),
      generalPanel (processorToUse),
      presetBar (processorToUse),
      namingDialog (processorToUse),
      creditsOverlay (processorToUse),
      helpOverlay (processorToUse),
      audioProcessor (processorToUse)
{
    setSize (initialWidth, initialHeight);

    backgroundSpanish = juce::ImageCache::getFromMemory (BinaryData::background_png, BinaryData::background_pngSize);
    backgroundEnglish = juce::ImageCache::getFromMemory (BinaryData::background_Ingles_png,
                                                         BinaryData::background_Ingles_pngSize);
    menuImage = juce::ImageCache::getFromMemory (BinaryData::menuHamburguesa_PNG, BinaryData::menuHamburguesa_PNGSize);

    backgroundComponent.setImage (backgroundSpanish, juce::RectanglePlacement::stretchToFit);
    addAndMakeVisible (backgroundComponent);

    setLookAndFeel (&generalLookAndFeel);

    addAndMakeVisible (lfoPanel);
    addAndMakeVisible (distortionPanel);
    addAndMakeVisible (generalPanel);
    addAndMakeVisible (presetBar);

    // New belongs to the bar itself.
    presetBar.saveAsButton.addListener (this);
    presetBar.presetList.addListener (this);
    presetBar.saveButton.addListener (this);

    menuButton.setClickingTogglesState (true);
    menuButton.setImages (false, true, false,
                          menuImage, 1.0f, juce::Colour(),
                          menuImage, 1.0f, juce::Colour(),
                          menuImage, 1.0f, juce::Colour(),
                          0.0f);
    menuButton.addListener (this);
    menuButton.setMouseCursor (juce::MouseCursor::PointingHandCursor);
    addAndMakeVisible (menuButton);

    for (int i = 0; i < zoomTexts.size(); ++i)
        sizeComboBox.addItem (zoomTexts[i], i + 1);

    sizeComboBox.addListener (this);
    sizeAttachment = std::make_unique<juce::AudioProcessorValueTreeState::ComboBoxAttachment> (
        processorToUse.parameterTree, ParameterIds::size, sizeComboBox);

    buildMenuSpanish();
    buildMenuEnglish();

    for (auto* overlay : std::initializer_list<juce::Component*> { &namingDialog, &creditsOverlay,
                                                                   &helpOverlay, &messageOverlay })
    {
        addAndMakeVisible (overlay);
        overlay->setVisible (false);
    }

    presetManager = processorToUse.presetManager.get();

    startTimer (openingTimerId, 1);
}

OndariAudioProcessorEditor::~OndariAudioProcessorEditor()
{
    // Every popup the window opened (a list's, the name field's, a hamburger menu) draws through a
    // look-and-feel of the window's, and some of those die before the control that opened the popup. The
    // host may close the window while one is open, or closed but not yet deleted: all go first.
    juce::PopupMenu::dismissAllActiveMenus();

    setLookAndFeel (nullptr);
    menuEnglish.setLookAndFeel (nullptr);
    menuSpanish.setLookAndFeel (nullptr);
}

void OndariAudioProcessorEditor::paint (juce::Graphics&)
{
}

void OndariAudioProcessorEditor::resized()
{
    const auto w = getWidth();
    const auto h = getHeight();
    const auto layout = layoutFor (w, h);

    backgroundComponent.setBounds (0, 0, w, h);
    menuButton.setBounds (layout.menuButton);
    lfoPanel.setBounds (layout.lfoPanel);
    distortionPanel.setBounds (layout.distortionPanel);
    generalPanel.setBounds (layout.generalPanel);
    presetBar.setBounds (layout.presetBar);

    // The overlays centre their boxes on their own middle, so they cover the window at every zoom.
    namingDialog.setBounds (0, 0, w, h);
    creditsOverlay.setBounds (0, 0, w, h);
    helpOverlay.setBounds (0, 0, w, h);
    messageOverlay.setBounds (0, 0, w, h);
}

void OndariAudioProcessorEditor::parentHierarchyChanged()
{
    // Just put on the screen, on the host's thread. Done here and not from a timer, the size change comes
    // before the host watches the window for changes: a JUCE host answers such a change later, on its
    // message loop, and may do so after it has deleted the window.
    if (openingWaitsForScreen && getPeer() != nullptr)
    {
        openingWaitsForScreen = false;
        applyStoredLanguageAndZoom();
    }
}

void OndariAudioProcessorEditor::setEditorSize (int zoomIndex)
{
    if (zoomIndex >= 1 && zoomIndex <= (int) std::size (zoomSizes))
    {
        const auto size = zoomSizes[zoomIndex - 1];
        setBounds (getX(), getY(), size.width, size.height);
    }

    const auto layout = layoutFor (getWidth(), getHeight());
    lfoPanel.setSize (layout.lfoPanel.getWidth(), layout.lfoPanel.getHeight());
    generalPanel.setSize (layout.generalPanel.getWidth(), layout.generalPanel.getHeight());
    distortionPanel.setSize (layout.distortionPanel.getWidth(), layout.distortionPanel.getHeight());
    presetBar.setSize (layout.presetBar.getWidth(), layout.presetBar.getHeight());
}

void OndariAudioProcessorEditor::applyLanguageTexts (bool english)
{
    backgroundComponent.setImage (english ? backgroundEnglish : backgroundSpanish,
                                  juce::RectanglePlacement::stretchToFit);

    presetBar.newButton.setButtonText (english ? "NEW" : "Nuevo");
    presetBar.saveButton.setButtonText (english ? "SAVE" : "Guardar");
    presetBar.saveAsButton.setButtonText (english ? "SAVE AS" : "Guardar Como");
}

void OndariAudioProcessorEditor::timerCallback (int timerId)
{
    if (timerId == saveAsTimerId)
    {
        finishSaveAs();
    }
    else if (timerId == openingTimerId)
    {
        // Until the host puts the window on the screen, the VST3 wrapper on Linux runs the plug-in's timers
        // on a thread of its own, and a size change now would reach the host's window from that thread, in
        // the middle of the host's own work on it. The stored language and zoom wait for the screen.
        if (getParentComponent() != nullptr && getPeer() == nullptr)
        {
            stopTimer (openingTimerId);
            openingWaitsForScreen = true;
            return;
        }

        applyStoredLanguageAndZoom();
        stopTimer (openingTimerId);
    }
}

void OndariAudioProcessorEditor::applyStoredLanguageAndZoom()
{
    auto& tree = audioProcessor.parameterTree;
    applyLanguageTexts (audioProcessor.isEnglish());
    setEditorSize ((int) (tree.getRawParameterValue (ParameterIds::size)->load() + 1.0f));
    lfoPanel.refreshWaveImage();
}

//==============================================================================
void OndariAudioProcessorEditor::buildMenuSpanish()
{
    fillMenu (menuSpanish, "Vista", "Idioma", juce::String::fromUTF8 ("Cr\xc3\xa9" "ditos"),
              juce::String::fromUTF8 ("Informaci\xc3\xb3n"));
}

void OndariAudioProcessorEditor::buildMenuEnglish()
{
    fillMenu (menuEnglish, "View", "Language", "Credits", "About");
}

void OndariAudioProcessorEditor::fillMenu (juce::PopupMenu& menu, const juce::String& viewText,
                                           const juce::String& languageText, const juce::String& creditsText,
                                           const juce::String& helpText)
{
    // The framework runs a chosen item's action on a later turn of the message loop, when the host may
    // already have closed the window: every action goes through a pointer that the editor's death clears.
    juce::Component::SafePointer<OndariAudioProcessorEditor> editor (this);

    auto item = [] (const juce::String& text, std::function<void()> action)
    {
        juce::PopupMenu::Item menuItem (text);
        menuItem.setTicked (false);
        menuItem.setAction (std::move (action));
        return menuItem;
    };

    juce::PopupMenu zoomMenu;

    for (int zoomIndex = 1; zoomIndex <= zoomTexts.size(); ++zoomIndex)
    {
        zoomMenu.addItem (item (zoomTexts[zoomIndex - 1], [editor, zoomIndex]
        {
            if (editor == nullptr)
                return;

            editor->setEditorSize (zoomIndex);
            editor->sizeComboBox.setSelectedId (zoomIndex, juce::sendNotificationAsync);
        }));
    }

    menu.addSubMenu (viewText, zoomMenu, true);

    auto languageAction = [editor] (bool english)
    {
        return [editor, english]
        {
            if (editor == nullptr)
                return;

            editor->applyLanguageTexts (english);

            // Written directly, not through an attachment: no gesture around it.
            if (auto* skin = editor->audioProcessor.skinParameter)
                skin->setValueNotifyingHost (english ? 1.0f : 0.0f);
        };
    };

    juce::PopupMenu languageMenu;
    languageMenu.addItem (item ("ESP", languageAction (false)));
    languageMenu.addItem (item ("ENG", languageAction (true)));
    menu.addSubMenu (languageText, languageMenu, true);

    menu.addItem (item (creditsText, [editor]
    {
        if (editor != nullptr)
            editor->creditsOverlay.setVisible (true);
    }));

    menu.addItem (item (helpText, [editor]
    {
        if (editor != nullptr)
            editor->helpOverlay.setVisible (true);
    }));

    menu.setLookAndFeel (&menuLookAndFeel);
}

//==============================================================================
void OndariAudioProcessorEditor::buttonClicked (juce::Button* button)
{
    if (button == &presetBar.saveAsButton)
        saveAs();
    else if (button == &presetBar.saveButton)
        save();
    else if (button == &menuButton)
        showMenu();
}

void OndariAudioProcessorEditor::comboBoxChanged (juce::ComboBox* comboBox)
{
    if (comboBox == &presetBar.presetList)
        loadChosenPreset();

    lfoPanel.refreshWaveImage();
}

void OndariAudioProcessorEditor::showMessage (const Message& spanish, const Message& english)
{
    // The language of the moment the message is shown.
    const auto& message = audioProcessor.isEnglish() ? english : spanish;
    messageOverlay.setTitle (message.title);
    messageOverlay.setMessage (message.text);
    messageOverlay.setVisible (true);
}

void OndariAudioProcessorEditor::showSaveFailed()
{
    showMessage ({ "Error", "No se pudo guardar tu preset" }, { "Error", "Your preset could not be saved" });
}

void OndariAudioProcessorEditor::showMenu()
{
    auto& menu = audioProcessor.isEnglish() ? menuEnglish : menuSpanish;
    menu.showMenuAsync (juce::PopupMenu::Options().withTargetComponent (&menuButton));
}

void OndariAudioProcessorEditor::saveAs()
{
    namingDialog.setVisible (true);
    namingDialog.nameField.clear();
    startTimer (saveAsTimerId, saveAsPollIntervalMs);
}

void OndariAudioProcessorEditor::save()
{
    if (! presetManager->isFilePreset())
    {
        showMessage ({ "Error", "No puedes cambiar Nuevo" }, { "Error", "You can't change New" });
        return;
    }

    if (presetManager->saveCurrentPreset())
        showMessage ({ "Guardado", "Guardaste tu preset" }, { "Saved", "You saved your preset" });
    else
        showSaveFailed();
}

void OndariAudioProcessorEditor::finishSaveAs()
{
    if (namingDialog.isVisible())
        return;

    stopTimer (saveAsTimerId);

    const auto typedName = namingDialog.getTypedName();
    const auto status = namingDialog.getStatus();

    if (typedName.isEmpty() && status == "okey")
    {
        showMessage ({ "Error", "Tu preset debe de tener un nombre" }, { "Error", "Your preset must have a name" });
        return;
    }

    if (status == "cancel")
        return;

    if (! PresetManager::isNameAllowed (typedName))
    {
        showMessage ({ "Error", "No puedes guardar tu preset con este nombre" },
                     { "Error", "You can't save your preset with this name" });
        return;
    }

    // While a stored preset is current the typed name has only passed the checks: the copy is saved under
    // the current name with "_2". The preset manager makes the saved name current only when the file was
    // written, so a failed save leaves the current name alone.
    const auto name = presetManager->isFilePreset() ? presetManager->getCurrentPresetName() + "_2" : typedName;

    if (! presetManager->savePresetAs (name))
    {
        showSaveFailed();
        return;
    }

    presetBar.refreshPresetList();
}

void OndariAudioProcessorEditor::loadChosenPreset()
{
    // Entry ids are file positions + 1; a file named only by the extension has no entry, so the entry's
    // position in the list may lie before its file's position.
    const auto fileIndex = presetBar.presetList.getSelectedId() - 1;

    if (! presetManager->loadPreset (fileIndex))
        presetBar.presetList.setText (presetManager->getCurrentPresetName(), juce::dontSendNotification);
}
