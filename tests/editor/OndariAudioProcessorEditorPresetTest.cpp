/*
 * Works the preset bar against real files in the test's preset folder and reads the outcome from
 * the files' bytes, the message overlay, the list and the preset manager. Whether a stored preset
 * is current decides much of it: Save is refused without one, and Save As writes a suffixed copy
 * with one instead of using the typed name. Preset files are put in place before the window opens,
 * so that its list can offer them. Failed writes are provoked by a process-wide file-size limit or
 * by a folder standing where the file should go.
 */
#include "tests/support/EditorWindowTestSupport.h"

#include <BinaryData.h>

#include <csignal>
#include <sys/resource.h>

namespace
{
    // Both languages use the same title, so the tests tell refusals in Spanish and English apart
    // by their text.
    const juce::String refusedTitle = "Error";

    // Reads the name kept inside the preset, which can differ from the file's name. The result is
    // empty when the bytes are not a state block written by JUCE or when one of the elements is
    // missing.
    juce::String storedName (const juce::File& presetFile)
    {
        juce::MemoryBlock bytes;
        presetFile.loadFileAsData (bytes);

        if (auto xml = juce::AudioProcessor::getXmlFromBinary (bytes.getData(), (int) bytes.getSize()))
            if (auto* preset = xml->getChildByName ("Quelto_Preset"))
                if (auto* name = preset->getChildByName ("preset_name"))
                    return name->getStringAttribute ("name");

        return {};
    }

    // A zero file-size limit refuses every write, even for root; the signal it raises is ignored.
    struct ScopedFullDisk
    {
        // The signal is ignored before the limit drops, because its default action ends the
        // process. Only the soft limit is lowered: a process without privileges can raise that
        // again up to the hard limit, but could not restore a lowered hard limit.
        ScopedFullDisk()
        {
            getrlimit (RLIMIT_FSIZE, &previous);
            previousHandler = std::signal (SIGXFSZ, SIG_IGN);
            auto full = previous;
            full.rlim_cur = 0;
            setrlimit (RLIMIT_FSIZE, &full);
        }

        // Undone in reverse order, so the signal's old handling does not return while the limit is
        // still zero. The limit covers the whole process, so the object should live no longer than
        // the save under test.
        ~ScopedFullDisk()
        {
            setrlimit (RLIMIT_FSIZE, &previous);
            std::signal (SIGXFSZ, previousHandler);
        }

        rlimit previous {};
        void (*previousHandler) (int) = nullptr;
    };

    struct Message
    {
        juce::String title, text;
    };

    // The Spanish message comes first in the arguments, though the flag asks for English.
    Message inLanguage (bool english, Message spanish, Message englishMessage)
    {
        return english ? englishMessage : spanish;
    }
}

class EditorPresetTest : public EditorWindowFixture
{
protected:
    // Counts folders as well as files, so a stray folder or a leftover temporary file shows up
    // too.
    int numPresetFiles() const
    {
        return presetFolder().getNumberOfChildFiles (juce::File::findFilesAndDirectories);
    }

    void expectNothingShown()
    {
        EXPECT_FALSE (messageOverlay().isVisible());
    }

    // Does nothing when the overlay has no OK button; a message that stays open is then caught by
    // a later expectNothingShown.
    void closeMessage()
    {
        if (auto* ok = findButton (messageOverlay(), "OK"))
            click (*ok);
    }

    // The block a host would store. A preset file holds the same bytes, so the two can be compared
    // directly.
    juce::MemoryBlock currentState()
    {
        juce::MemoryBlock state;
        processor->getStateInformation (state);
        return state;
    }
};

TEST_F (EditorPresetTest, SaveIsRefusedWhileNoStoredPresetIsCurrent)
{
    struct Case
    {
        bool afterNew, english;
    };

    for (const auto c : { Case { false, false }, Case { false, true }, Case { true, false }, Case { true, true } })
    {
        SCOPED_TRACE (juce::String ("after New ") + (c.afterNew ? "yes" : "no") + (c.english ? ", English" : ", Spanish"));
        // The editor goes before the processor it works on. A new processor for each round makes
        // sure that no stored preset is current from the round before.
        closeEditor();
        processor.reset();
        writePresetFile ("Bass", "Bass", 70.0f);
        openEditor();

        if (c.afterNew)
        {
            // Makes a stored preset current first, so that New has something to leave. Without
            // this step the round would only repeat the case of a fresh window.
            choosePreset ("Bass");
            ASSERT_TRUE (processor->presetManager->isFilePreset());
            click (presetBar().newButton);
        }

        if (c.english)
            chooseFromMenu ({ "Idioma", "ENG" });

        const auto before = fileBytes (presetFolder().getChildFile ("Bass.qto"));
        // Moves a value away from the stored 70, so that a save wrongly let through would change
        // the file's bytes.
        setParameter (ParameterIds::distorsion, 10.0f);
        click (presetBar().saveButton);

        const auto expected = inLanguage (c.english, { refusedTitle, "No puedes cambiar Nuevo" },
                                          { refusedTitle, "You can't change New" });
        EXPECT_TRUE (showsMessage (expected.title, expected.text));
        EXPECT_EQ (fileBytes (presetFolder().getChildFile ("Bass.qto")), before);
        EXPECT_EQ (numPresetFiles(), 1);
    }
}

TEST_F (EditorPresetTest, MessagesFollowTheLanguageChosenJustBefore)
{
    writePresetFile ("Bass", "Bass", 70.0f);
    openEditor();
    choosePreset ("Bass");

    click (presetBar().saveButton);
    EXPECT_TRUE (showsMessage ("Guardado", "Guardaste tu preset"));
    // Guards the check above: showsMessage has to tell the two languages apart, or the change of
    // language would prove nothing.
    EXPECT_FALSE (showsMessage ("Saved", "You saved your preset"));
    closeMessage();
    expectNothingShown();

    chooseFromMenu ({ "Idioma", "ENG" });
    click (presetBar().saveButton);
    EXPECT_TRUE (showsMessage ("Saved", "You saved your preset"));
}

TEST_F (EditorPresetTest, SaveAsRefusesAnEmptyOrReservedName)
{
    struct Case
    {
        juce::String name;
        bool english;
        Message expected;
    };

    const Message emptySpanish { refusedTitle, "Tu preset debe de tener un nombre" };
    const Message emptyEnglish { refusedTitle, "Your preset must have a name" };
    const Message reservedSpanish { refusedTitle, "No puedes guardar tu preset con este nombre" };
    const Message reservedEnglish { refusedTitle, "You can't save your preset with this name" };

    openEditor();

    for (const auto& c : { Case { "", false, emptySpanish },
                           Case { "", true, emptyEnglish },
                           // Every reserved name, in any capitals.
                           Case { "Con Cuidado", false, reservedSpanish },
                           Case { "ESCALANDO", true, reservedEnglish },
                           Case { "llamando A CASA", false, reservedSpanish },
                           Case { "Muy SIMPLE", true, reservedEnglish },
                           Case { juce::String::fromUTF8 ("Sin Se\xc3\xb1" "al"), true, reservedEnglish },
                           Case { "sUBE y bAJA", false, reservedSpanish },
                           Case { "New", true, reservedEnglish },
                           Case { "Nuevo", false, reservedSpanish },
                           Case { "INIT", false, reservedSpanish },
                           // Nothing left for a file name once what a file name cannot hold is removed.
                           Case { "???", false, reservedSpanish },
                           Case { "<>", true, reservedEnglish },
                           Case { "/", false, reservedSpanish } })
    {
        SCOPED_TRACE ("name \"" + c.name + "\"");
        // Only the parameter is set, without the menu, so the message's language has to come from
        // skin at the time of the refusal.
        setParameter (ParameterIds::skin, c.english ? 1.0f : 0.0f);

        saveAs (c.name);

        EXPECT_TRUE (showsMessage (c.expected.title, c.expected.text));
        EXPECT_EQ (numPresetFiles(), 0);
        EXPECT_EQ (processor->presetManager->getCurrentPresetName(), "Init");
        EXPECT_FALSE (processor->presetManager->isFilePreset());
        closeMessage();
    }
}

TEST_F (EditorPresetTest, CancelSavesNothingAndShowsNothing)
{
    openEditor();

    // The empty name would be refused on saving, so this also shows that Cancel comes before the
    // check of the name.
    for (const auto& name : { juce::String(), juce::String ("Lead") })
    {
        saveAs (name, "Cancel");

        EXPECT_FALSE (namingDialog().isVisible());
        expectNothingShown();
        EXPECT_EQ (numPresetFiles(), 0);
    }
}

TEST_F (EditorPresetTest, SaveAsAFreshNameWritesTheFileSelectsItAndSaveOverwritesIt)
{
    openEditor();
    setParameter (ParameterIds::distorsion, 80.0f);

    saveAs ("Lead");

    const auto lead = presetFolder().getChildFile ("Lead.qto");
    ASSERT_TRUE (lead.existsAsFile());
    // The state is read after the save and holds the preset's name, so the bytes match only if
    // "Lead" was in the state when the file was written.
    EXPECT_EQ (fileBytes (lead), currentState());
    EXPECT_EQ (storedName (lead), "Lead");
    expectNothingShown();

    auto& list = presetBar().presetList;
    EXPECT_EQ (list.getText(), "Lead");
    // A combo box can show a text with no entry selected, in which case the id is 0. This makes
    // sure that the new entry itself is selected.
    ASSERT_NE (list.getSelectedId(), 0);
    EXPECT_EQ (list.getItemText (list.getSelectedItemIndex()), "Lead");

    // A different value, so that the file matches the state below only if Save really wrote it
    // again. The count of 1 then rules out a copy beside it.
    setParameter (ParameterIds::distorsion, 5.0f);
    click (presetBar().saveButton);

    EXPECT_TRUE (showsMessage ("Guardado", "Guardaste tu preset"));
    EXPECT_EQ (fileBytes (lead), currentState());
    EXPECT_EQ (numPresetFiles(), 1);
}

TEST_F (EditorPresetTest, SaveAsWhileAStoredPresetIsCurrentSavesACopyWithSuffix)
{
    writePresetFile ("Bass", "Bass", 70.0f);
    openEditor();
    choosePreset ("Bass");

    // The typed name is not used here: the copy is named after the current preset, "Bass" plus
    // "_2".
    saveAs ("Lead");

    const auto copy = presetFolder().getChildFile ("Bass_2.qto");
    ASSERT_TRUE (copy.existsAsFile());
    EXPECT_FALSE (presetFolder().getChildFile ("Lead.qto").exists());
    EXPECT_EQ (storedName (copy), "Bass_2");
    EXPECT_EQ (processor->presetManager->getCurrentPresetName(), "Bass_2");
    EXPECT_EQ (presetBar().presetList.getText(), "Bass_2");

    // The suffix is added to the whole current name and not counted up, so "Bass_2" gives
    // "Bass_2_2" and not "Bass_3".
    saveAs ("Lead");
    EXPECT_TRUE (presetFolder().getChildFile ("Bass_2_2.qto").existsAsFile());
}

TEST_F (EditorPresetTest, AFailedSaveShowsTheErrorAndLeavesTheFileIntact)
{
    const auto bass = writePresetFile ("Bass", "Bass", 70.0f);
    const auto original = fileBytes (bass);
    openEditor();
    choosePreset ("Bass");
    setParameter (ParameterIds::distorsion, 10.0f);

    for (auto english : { false, true })
    {
        setParameter (ParameterIds::skin, english ? 1.0f : 0.0f);
        {
            // The inner block ends the limit right after the click, so the checks and the next
            // round run with normal file access.
            ScopedFullDisk fullDisk;
            click (presetBar().saveButton);
        }

        EXPECT_TRUE (showsMessage ("Error", english ? "Your preset could not be saved"
                                                    : "No se pudo guardar tu preset"));
        EXPECT_EQ (fileBytes (bass), original);
        // The stored preset alone is left, so a failed save must not leave a temporary file behind
        // either.
        EXPECT_EQ (presetFolder().getNumberOfChildFiles (juce::File::findFiles), 1);
        closeMessage();
    }
}

TEST_F (EditorPresetTest, AFailedSaveAsShowsTheErrorAndChangesNothing)
{
    // A non-empty folder in the place of the file refuses the write, even for root.
    const auto inTheWay = presetFolder().getChildFile ("Lead.qto");
    inTheWay.createDirectory();
    inTheWay.getChildFile ("keep").replaceWithText ("keep");
    openEditor();

    saveAs ("Lead");

    EXPECT_TRUE (showsMessage ("Error", "No se pudo guardar tu preset"));
    EXPECT_TRUE (inTheWay.getChildFile ("keep").existsAsFile());
    EXPECT_EQ (processor->presetManager->getCurrentPresetName(), "Init");
    EXPECT_FALSE (processor->presetManager->isFilePreset());
    // The folder's name ends like a preset's, yet it must not be listed, neither when the window
    // opens nor after the failed save.
    EXPECT_EQ (presetBar().presetList.getNumItems(), 0);
    EXPECT_EQ (presetBar().presetList.getText(), "Init");
}

TEST_F (EditorPresetTest, ChoosingAPresetLoadsItOnceAndTheControlsFollow)
{
    // The last argument sets the waveform, which the picture check at the end of the test depends
    // on.
    writePresetFile ("Bass", "Bass", 70.0f, 2);   // "Diente de Sierra"
    openEditor();

    // Uses the notifications of one parameter as a measure of loads: a preset loaded twice would
    // report it twice.
    struct LoadCounter : juce::AudioProcessorListener
    {
        void audioProcessorParameterChanged (juce::AudioProcessor*, int index, float) override
        {
            if (index == 1)   // "distorsion"
                ++loads;
        }
        void audioProcessorChanged (juce::AudioProcessor*, const ChangeDetails&) override {}

        int loads = 0;
    } counter;

    // Listens only around the choice, so that the opening of the window is not counted, and is
    // removed again before the local counter goes out of scope.
    processor->addListener (&counter);
    choosePreset ("Bass");
    processor->removeListener (&counter);

    EXPECT_EQ (counter.loads, 1);
    EXPECT_NEAR (rawValue (ParameterIds::distorsion), 70.0f, 1.0e-3f);
    EXPECT_EQ (processor->presetManager->getCurrentPresetName(), "Bass");

    juce::Slider* knob = nullptr;
    // Takes the last slider among the panel's direct children.
    for (auto* component : child (distortionChild).getChildren())
        if (auto* slider = dynamic_cast<juce::Slider*> (component))
            knob = slider;

    ASSERT_NE (knob, nullptr);
    EXPECT_NEAR (knob->getValue(), 70.0, 1.0e-3);

    // Compared by shared pixel data, so the panel's picture has to come from the image cache as
    // well.
    const auto saw = juce::ImageCache::getFromMemory (BinaryData::saw_png, BinaryData::saw_pngSize);
    bool showsSaw = false;
    for (auto* component : child (lfoChild).getChildren())
        if (auto* picture = dynamic_cast<juce::ImageComponent*> (component))
            showsSaw = showsSaw || picture->getImage() == saw;

    EXPECT_TRUE (showsSaw);
}

TEST_F (EditorPresetTest, AFailedLoadChangesNothingAndTheListShowsTheCurrentName)
{
    // The list goes by file names, so a file without valid content can still be chosen and only
    // fails when it is loaded.
    presetFolder().getChildFile ("Broken.qto").replaceWithText ("not a preset");
    openEditor();
    setParameter (ParameterIds::distorsion, 33.0f);

    choosePreset ("Broken");

    EXPECT_EQ (presetBar().presetList.getText(), "Init");
    // The failed entry must not stay selected, or the list would name a preset that is not loaded.
    EXPECT_EQ (presetBar().presetList.getSelectedId(), 0);
    EXPECT_NEAR (rawValue (ParameterIds::distorsion), 33.0f, 1.0e-3f);
    EXPECT_FALSE (processor->presetManager->isFilePreset());

    // The refusal confirms it from the user's side: no stored preset became current, so Save
    // cannot overwrite the broken file.
    click (presetBar().saveButton);
    EXPECT_TRUE (showsMessage (refusedTitle, "No puedes cambiar Nuevo"));
}

TEST_F (EditorPresetTest, EveryEntryLoadsItsOwnFileBesideAFileNamedOnlyByTheExtension)
{
    // The file named only by the extension gets no entry, so the later entries' positions part from their
    // files' positions; each entry must still load its own file.
    presetFolder().getChildFile (".qto").replaceWithText ("nameless");
    const juce::StringArray names { "Alpha", "Beta", "Gamma", "Delta" };

    // Each file gets a value of its own, 10, 20, 30 and 40. If "Alpha" loaded the next file
    // instead, the value would be 20 and the name "Beta".
    for (int i = 0; i < names.size(); ++i)
        writePresetFile (names[i], names[i], 10.0f * (float) (i + 1));

    openEditor();
    // Five files but four entries: this confirms the mismatch that the loop below needs.
    ASSERT_EQ (presetBar().presetList.getNumItems(), names.size());

    for (int i = 0; i < names.size(); ++i)
    {
        choosePreset (names[i]);
        EXPECT_EQ (processor->presetManager->getCurrentPresetName(), names[i]);
        EXPECT_NEAR (rawValue (ParameterIds::distorsion), 10.0f * (float) (i + 1), 1.0e-3f) << names[i];
    }
}
