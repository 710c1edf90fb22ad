// Renders Quelto's window to PNG files, the pictures the README shows: every zoom in both languages, and
// the naming dialog, a message, the credits and the help once each at 100 %.
//   quelto_screenshots <output folder>

#include "editor/OndariAudioProcessorEditor.h"
#include "processor/OndariAudioProcessor.h"
#include "processor/ParameterIds.h"

#include <cstdlib>
#include <iostream>

namespace
{
    // Back to front, as the editor adds them.
    enum ChildIndex
    {
        presetBarChild = 4,
        namingChild = 6,
        creditsChild = 7,
        helpChild = 8
    };

    void pump (int milliseconds)
    {
        juce::MessageManager::getInstance()->runDispatchLoopUntil (milliseconds);
    }

    void setParameter (OndariAudioProcessor& processor, const char* id, float plainValue)
    {
        auto* parameter = processor.parameterTree.getParameter (id);
        parameter->setValueNotifyingHost (parameter->convertTo0to1 (plainValue));
    }

    bool writePng (juce::Component& window, const juce::File& file)
    {
        const auto image = window.createComponentSnapshot (window.getLocalBounds(), true, 1.0f);
        file.deleteFile();
        juce::FileOutputStream stream (file);
        juce::PNGImageFormat png;

        if (! stream.openedOk() || ! png.writeImageToStream (image, stream))
            return false;

        stream.flush();
        std::cout << file.getFullPathName() << " (" << image.getWidth() << " x " << image.getHeight() << ")\n";
        return stream.getStatus().wasOk();
    }

    // One window as the host would open it with this zoom and language stored; the callback may show an
    // overlay before the picture is taken.
    bool render (const juce::File& file, int sizeChoice, bool english,
                 std::function<void (OndariAudioProcessorEditor&)> prepare = {})
    {
        OndariAudioProcessor processor;
        setParameter (processor, ParameterIds::size, (float) sizeChoice);
        setParameter (processor, ParameterIds::skin, english ? 1.0f : 0.0f);

        std::unique_ptr<juce::AudioProcessorEditor> editor (processor.createEditorIfNeeded());
        auto& window = dynamic_cast<OndariAudioProcessorEditor&> (*editor);
        pump (50);

        if (prepare)
        {
            prepare (window);
            pump (50);
        }

        const auto written = writePng (window, file);
        processor.editorBeingDeleted (editor.get());
        editor.reset();
        pump (10);
        return written;
    }

    void click (juce::Component& button)
    {
        dynamic_cast<juce::Button&> (button).triggerClick();
        pump (30);
    }
}

int main (int argc, char** argv)
{
    if (argc != 2)
    {
        std::cerr << "usage: quelto_screenshots <output folder>\n";
        return 2;
    }

    // The shots show an empty preset list: keep the developer's own preset folder out of them.
    const auto home = juce::File::getSpecialLocation (juce::File::tempDirectory)
                          .getNonexistentChildFile ("quelto-screenshots-home", {}, false);
    home.createDirectory();
    setenv ("HOME", home.getFullPathName().toRawUTF8(), 1);
    unsetenv ("XDG_CONFIG_HOME");

    const auto folder = juce::File::getCurrentWorkingDirectory().getChildFile (argv[1]);
    folder.createDirectory();

    bool ok = true;
    {
        juce::ScopedJuceInitialiser_GUI juce;
        const char* zooms[] = { "70", "100", "130", "150", "200" };

        for (int sizeChoice = 0; sizeChoice < 5; ++sizeChoice)
            for (auto english : { false, true })
                ok = render (folder.getChildFile (juce::String ("editor-") + zooms[sizeChoice]
                                                  + (english ? "-en" : "-es") + ".png"),
                             sizeChoice, english) && ok;

        ok = render (folder.getChildFile ("overlay-naming-es.png"), 1, false, [] (auto& window)
        {
            auto& bar = dynamic_cast<Ondari_PresetsGUI&> (*window.getChildComponent (presetBarChild));
            click (bar.saveAsButton);
            dynamic_cast<Ondari_ModelPresets&> (*window.getChildComponent (namingChild)).nameField.setText ("Mi preset");
        }) && ok;

        // Save right after opening: the refusal, the message most users meet first.
        ok = render (folder.getChildFile ("overlay-message-es.png"), 1, false, [] (auto& window)
        {
            click (dynamic_cast<Ondari_PresetsGUI&> (*window.getChildComponent (presetBarChild)).saveButton);
        }) && ok;

        ok = render (folder.getChildFile ("overlay-credits-en.png"), 1, true, [] (auto& window)
        {
            window.getChildComponent (creditsChild)->setVisible (true);
        }) && ok;

        ok = render (folder.getChildFile ("overlay-help-es.png"), 1, false, [] (auto& window)
        {
            window.getChildComponent (helpChild)->setVisible (true);
        }) && ok;
    }

    home.deleteRecursively();
    return ok ? 0 : 1;
}
