/*
 * Checks saving, loading, listing and resetting of presets against real files in a temporary home
 * folder. A test first arranges the folder if it needs to, then builds the processor, which
 * creates the preset folder and scans it. From there the tests act through the preset manager and
 * compare the file bytes with the processor's own state. The list of presets is a picture of the
 * last scan, which several tests use by changing files behind its back. For operations that must
 * fail, a snapshot taken before is compared with one taken after.
 */
#include "processor/OndariAudioProcessor.h"
#include "processor/ParameterIds.h"
#include "processor/PresetManager.h"
#include "tests/support/TemporaryHome.h"

#include <gtest/gtest.h>

#include <csignal>
#include <sys/resource.h>

namespace
{
    // While it lives, the process may write no byte to any file: the disk is full, even for root.
    class NoFileSpace
    {
    public:
        // A write beyond the limit raises SIGXFSZ, which by default ends the process. It is
        // ignored before the limit drops, so that writes fail with an error instead. Only the soft
        // limit is lowered, as it can be raised again without privileges. The limit covers data,
        // not directory entries: empty files can still be created, renamed and deleted.
        NoFileSpace()
        {
            previousHandler = std::signal (SIGXFSZ, SIG_IGN);
            getrlimit (RLIMIT_FSIZE, &previousLimit);
            auto limit = previousLimit;
            limit.rlim_cur = 0;
            active = setrlimit (RLIMIT_FSIZE, &limit) == 0;
        }

        ~NoFileSpace()
        {
            // The limit goes back up before the signal gets its old handler; the other way round,
            // a write in between could end the process.
            setrlimit (RLIMIT_FSIZE, &previousLimit);
            std::signal (SIGXFSZ, previousHandler);
        }

        // False if the limit could not be set. A test has to check it, or its saves would run with
        // room on the disk.
        bool active = false;

    private:
        rlimit previousLimit {};
        void (*previousHandler) (int) = nullptr;
    };

    class PresetManagerTest : public ::testing::Test
    {
    protected:
        // Builds no processor: each test calls makeProcessor itself, after putting in place the
        // files that the first scan should find.
        void SetUp() override
        {
            home = std::make_unique<TemporaryHome>();
            folder = home->getPresetFolder();
        }

        void TearDown() override
        {
            // The processor goes first, while the home that holds its preset folder still exists.
            processor.reset();
            home.reset();
        }

        void makeProcessor() { processor = std::make_unique<OndariAudioProcessor>(); }

        PresetManager& presets() { return *processor->presetManager; }

        // Takes the normalised value, not the plain one: 1.0 for the size choice with its five
        // entries selects index 4, and 0.6 for the LFO type with six selects index 3.
        void setValue (const char* id, float normalised)
        {
            processor->parameterTree.getParameter (id)->setValueNotifyingHost (normalised);
        }

        float value (const char* id) { return processor->parameterTree.getParameter (id)->getValue(); }

        // Holds the preset name along with the parameter values, so a saved file can be compared
        // with it byte for byte, but only once the save has set the new name.
        juce::MemoryBlock state()
        {
            juce::MemoryBlock block;
            processor->getStateInformation (block);
            return block;
        }

        // A file that can't be read gives an empty block, which no comparison with a real state
        // will match.
        static juce::MemoryBlock contentOf (const juce::File& file)
        {
            juce::MemoryBlock block;
            file.loadFileAsData (block);
            return block;
        }

        // Sorted and joined with "|", since the listing keeps the folder's order.
        juce::String listedNames()
        {
            juce::StringArray names;
            for (int i = 0; i < presets().getNumPresets(); ++i)
                names.add (presets().getPresetName (i));
            names.sort (false);
            return names.joinIntoString ("|");
        }

        // Gives the first match, or -1 for an unknown name. The latter is passed on to loadPreset
        // in some tests, which refuses it and so fails the assertion there.
        int indexOf (const juce::String& name)
        {
            for (int i = 0; i < presets().getNumPresets(); ++i)
                if (presets().getPresetName (i) == name)
                    return i;
            return -1;
        }

        // Everything in the folder, hidden entries included, so that a left-over temporary file shows.
        juce::String folderEntries()
        {
            juce::StringArray names;
            for (const auto& entry : juce::RangedDirectoryIterator (folder, false, "*", juce::File::findFilesAndDirectories))
                names.add (entry.getFile().getFileName());
            names.sort (false);
            return names.joinIntoString ("|");
        }

        // What a failed save must leave as it was.
        struct Snapshot
        {
            bool filePreset;
            juce::String name;
            juce::File file;
            juce::String list;
            juce::MemoryBlock state;
            juce::String entries;

            // The state is compared as bytes, so one changed parameter or a changed stored name is
            // enough to make two snapshots differ.
            bool operator== (const Snapshot& o) const
            {
                return filePreset == o.filePreset && name == o.name && file == o.file && list == o.list
                       && state == o.state && entries == o.entries;
            }
        };

        Snapshot snapshot()
        {
            // The values fill the struct by position and must keep the order of its fields.
            return { presets().isFilePreset(), presets().getCurrentPresetName(), presets().currentFile,
                     listedNames(), state(), folderEntries() };
        }

        std::unique_ptr<TemporaryHome> home;
        juce::File folder;
        std::unique_ptr<OndariAudioProcessor> processor;
    };
}

TEST_F (PresetManagerTest, FirstStartCreatesAnEmptyFolderUnderDocuments)
{
    ASSERT_FALSE (folder.exists());
    makeProcessor();

    EXPECT_TRUE (folder.isDirectory());
    EXPECT_EQ (presets().presetFolder, folder.getFullPathName());
    EXPECT_EQ (presets().getNumPresets(), 0);
    EXPECT_EQ (presets().getCurrentPresetName(), "Init");
    EXPECT_FALSE (presets().isFilePreset());
    EXPECT_EQ (presets().currentFile, juce::File());
    // Asking for a name in an empty list is allowed and gives an empty text.
    EXPECT_EQ (presets().getPresetName (0), "");
}

TEST_F (PresetManagerTest, FolderFollowsTheDesktopsDocumentsSetting)
{
    const auto documents = home->getFolder().getChildFile ("Dokumente");
    documents.createDirectory();
    home->getFolder().getChildFile (".config/user-dirs.dirs").create();
    // The setting has to be on disk before the processor is built, since the folder is expected to
    // exist as soon as the constructor is done.
    home->getFolder().getChildFile (".config/user-dirs.dirs").replaceWithText ("XDG_DOCUMENTS_DIR=\"$HOME/Dokumente\"\n");

    makeProcessor();

    EXPECT_TRUE (documents.getChildFile ("Orvane Sound Labs/Quelto").isDirectory());
    EXPECT_FALSE (folder.exists());
}

TEST_F (PresetManagerTest, SaveAsWritesTheStateAndSaveOverwritesOnlyThatFile)
{
    makeProcessor();
    ASSERT_TRUE (presets().savePresetAs ("Other"));
    // Kept to show later that saving "Lead" twice leaves this file's bytes alone.
    const auto otherBytes = contentOf (folder.getChildFile ("Other.qto"));

    setValue (ParameterIds::distorsion, 0.8f);
    ASSERT_TRUE (presets().savePresetAs ("Lead"));

    const auto lead = folder.getChildFile ("Lead.qto");
    EXPECT_EQ (contentOf (lead), state());
    EXPECT_TRUE (presets().isFilePreset());
    EXPECT_EQ (presets().getCurrentPresetName(), "Lead");
    EXPECT_EQ (presets().currentFile, lead);
    EXPECT_EQ (listedNames(), "Lead|Other");

    // Changed after the save, so the file matches the state again only if saveCurrentPreset really
    // writes.
    setValue (ParameterIds::distorsion, 0.2f);
    ASSERT_TRUE (presets().saveCurrentPreset());

    EXPECT_EQ (contentOf (lead), state());
    EXPECT_EQ (contentOf (folder.getChildFile ("Other.qto")), otherBytes);
    EXPECT_EQ (folderEntries(), "Lead.qto|Other.qto");
    EXPECT_EQ (presets().getCurrentPresetName(), "Lead");
}

TEST_F (PresetManagerTest, ACopySavedUnderANewNameStoresThatName)
{
    makeProcessor();
    ASSERT_TRUE (presets().savePresetAs ("Bass"));
    ASSERT_TRUE (presets().loadPreset (indexOf ("Bass")));

    // The editor's Save As of a stored preset passes the current name with "_2".
    ASSERT_TRUE (presets().savePresetAs (presets().getCurrentPresetName() + "_2"));
    EXPECT_EQ (presets().getCurrentPresetName(), "Bass_2");

    // Loading "Bass" in between sets the current name back to "Bass". The last check can then only
    // pass if "Bass_2" comes from the copy: had the file kept the old stored name, loading it
    // would show "Bass" once more.
    ASSERT_TRUE (presets().loadPreset (indexOf ("Bass")));
    ASSERT_TRUE (presets().loadPreset (indexOf ("Bass_2")));
    EXPECT_EQ (presets().getCurrentPresetName(), "Bass_2");
}

TEST_F (PresetManagerTest, LoadRestoresTheFileAndTakesTheNameStoredInIt)
{
    makeProcessor();
    // None of these values is the default, so the newPreset call below wipes them and only a
    // working load brings them back.
    setValue (ParameterIds::tipolfo, 0.6f);
    setValue (ParameterIds::skin, 1.0f);
    setValue (ParameterIds::size, 1.0f);
    ASSERT_TRUE (presets().savePresetAs ("Wobble"));
    const auto saved = state();

    // Same bytes under another file name: the stored name wins.
    ASSERT_TRUE (folder.getChildFile ("Renamed.qto").replaceWithData (saved.getData(), saved.getSize()));
    // A document without a name child leaves the file's name.
    juce::MemoryBlock nameless;
    juce::AudioProcessor::copyXmlToBinary (juce::XmlElement ("Quelto_StateInfo"), nameless);
    ASSERT_TRUE (folder.getChildFile ("Bare.qto").replaceWithData (nameless.getData(), nameless.getSize()));
    // Both files were written past the preset manager, so they have no index until this scan.
    presets().rescanPresets();

    presets().newPreset();
    ASSERT_TRUE (presets().loadPreset (indexOf ("Renamed")));
    EXPECT_EQ (state(), saved);
    EXPECT_EQ (presets().getCurrentPresetName(), "Wobble");
    EXPECT_TRUE (presets().isFilePreset());
    EXPECT_EQ (presets().currentFile, folder.getChildFile ("Renamed.qto"));
    EXPECT_EQ (processor->parameterTree.getRawParameterValue (ParameterIds::size)->load(), 4.0f);

    ASSERT_TRUE (presets().loadPreset (indexOf ("Bare")));
    EXPECT_EQ (presets().getCurrentPresetName(), "Bare");
    // The bare document holds no parameters either. Loading it succeeds and leaves the values from
    // the load before, here index 3 of 5, which is 0.6.
    EXPECT_FLOAT_EQ (value (ParameterIds::tipolfo), 0.6f);
}

TEST_F (PresetManagerTest, NewResetsEveryParameterAndClearsTheFlag)
{
    makeProcessor();
    setValue (ParameterIds::volumen, 0.0f);
    setValue (ParameterIds::skin, 1.0f);
    setValue (ParameterIds::size, 1.0f);
    ASSERT_TRUE (presets().savePresetAs ("Loud"));
    const auto file = presets().currentFile;

    presets().newPreset();

    for (auto* p : processor->getParameters())
        EXPECT_EQ (p->getValue(), p->getDefaultValue()) << p->getName (32);
    EXPECT_EQ (processor->parameterTree.getRawParameterValue (ParameterIds::size)->load(), 1.0f);
    EXPECT_FALSE (presets().isFilePreset());
    EXPECT_EQ (presets().getCurrentPresetName(), "Nuevo");
    // A new preset drops the file flag but still remembers the last file, so currentFile alone
    // does not tell whether a file preset is loaded.
    EXPECT_EQ (presets().currentFile, file);
    EXPECT_EQ (listedNames(), "Loud");
}

TEST_F (PresetManagerTest, FileNamesLoseWhatAWindowsFileNameCannotHold)
{
    struct Case { const char* name; const char* fileName; };
    // Only the forbidden characters go, while dots stay. "../up" thus loses its slash and becomes
    // a plain name inside the preset folder instead of a path out of it. "two.dots.here" must get
    // the extension appended; replacing what follows the last dot would cut off ".here".
    const Case cases[] { { "Bass\\Lead", "BassLead.qto" }, { "a:b", "ab.qto" }, { "../up", "..up.qto" },
                         { "q*?\"<>|z", "qz.qto" }, { "two.dots.here", "two.dots.here.qto" } };

    makeProcessor();

    for (const auto& c : cases)
    {
        ASSERT_TRUE (presets().savePresetAs (c.name)) << c.name;
        const auto file = folder.getChildFile (c.fileName);
        EXPECT_TRUE (file.existsAsFile()) << c.name;
        EXPECT_EQ (presets().currentFile, file) << c.name;
        // The current name stays as typed, while the list is built from file names: "a:b" is shown
        // as current but listed as "ab".
        EXPECT_EQ (presets().getCurrentPresetName(), c.name);
    }

    EXPECT_EQ (presets().getNumPresets(), 5);
    EXPECT_EQ (folderEntries(), "..up.qto|BassLead.qto|ab.qto|qz.qto|two.dots.here.qto");
    // Only the last extension goes.
    EXPECT_GE (indexOf ("two.dots.here"), 0);
    EXPECT_GE (indexOf ("..up"), 0);
}

TEST_F (PresetManagerTest, SaveAsRefusesAReservedNameOrOneWithNothingLeftForAFileName)
{
    makeProcessor();
    ASSERT_TRUE (presets().savePresetAs ("Lead"));
    const auto before = snapshot();

    // The first four names consist of forbidden characters alone and shrink to nothing. The last
    // two are the names shown when no file is loaded, "Nuevo" and "Init", refused in any mix of
    // upper and lower case.
    for (auto* name : { "???", "<>", "/", "\\:*|\"", "NuEvo", "init" })
    {
        EXPECT_FALSE (presets().savePresetAs (name)) << name;
        EXPECT_TRUE (snapshot() == before) << name;
    }
}

TEST_F (PresetManagerTest, SaveAsUnderAnExistingNameReplacesThatFile)
{
    makeProcessor();
    ASSERT_TRUE (presets().savePresetAs ("Lead"));
    setValue (ParameterIds::drywet, 1.0f);
    ASSERT_TRUE (presets().savePresetAs ("Lead"));

    // A second entry for the same file would show here as "Lead|Lead".
    EXPECT_EQ (listedNames(), "Lead");
    EXPECT_EQ (contentOf (folder.getChildFile ("Lead.qto")), state());
}

TEST_F (PresetManagerTest, ListingTakesPresetFilesDirectlyInTheFolderOnly)
{
    // Made before the processor, so that the scan at construction finds it; create also makes the
    // missing parent folders.
    folder.getChildFile ("Kept.qto").create();
    makeProcessor();
    EXPECT_EQ (listedNames(), "Kept");

    // Hidden files count as presets. The folder named "x.qto", the file in "sub" and the text file
    // do not, which leaves five names with the empty one sorted to the front.
    folder.getChildFile (".hidden.qto").create();
    folder.getChildFile ("x.qto").createDirectory();
    folder.getChildFile ("sub/inner.qto").create();
    folder.getChildFile ("notes.txt").create();
    // The framework matches the wildcard without regard to case here as well.
    folder.getChildFile ("Upper.QTO").create();
    folder.getChildFile ("a.b.qto").create();
    // Listed, but named by nothing but the extension: its name is empty.
    folder.getChildFile (".qto").create();

    // Files added from outside show only after the next scan.
    EXPECT_EQ (presets().getNumPresets(), 1);
    presets().rescanPresets();
    EXPECT_EQ (presets().getNumPresets(), 5);
    EXPECT_EQ (listedNames(), "|.hidden|Kept|Upper|a.b");
}

TEST_F (PresetManagerTest, SaveAsRecreatesADeletedFolder)
{
    makeProcessor();
    // Removes the level above the preset folder too, so the save has to create more than one
    // folder.
    ASSERT_TRUE (folder.getParentDirectory().deleteRecursively());

    ASSERT_TRUE (presets().savePresetAs ("Back"));
    EXPECT_EQ (contentOf (folder.getChildFile ("Back.qto")), state());
    EXPECT_EQ (listedNames(), "Back");
}

TEST_F (PresetManagerTest, SaveAsIntoAnUnwritableTargetFailsAndChangesNothing)
{
    makeProcessor();
    ASSERT_TRUE (presets().savePresetAs ("Lead"));
    // Makes the state differ from "Lead.qto", so the snapshots also cover a change that has not
    // been saved.
    setValue (ParameterIds::distorsion, 0.9f);

    // A folder in the way of the file.
    ASSERT_TRUE (folder.getChildFile ("Blocked.qto/keep").create());
    auto before = snapshot();
    EXPECT_FALSE (presets().savePresetAs ("Blocked"));
    EXPECT_TRUE (snapshot() == before);
    EXPECT_TRUE (folder.getChildFile ("Blocked.qto/keep").existsAsFile());

    // A plain file where the preset folder should be.
    ASSERT_TRUE (folder.deleteRecursively());
    // Creates a file, not a folder, at this path. The list still holds "Lead" from the last scan,
    // so a failing save that scanned again would lose it and break the comparison.
    ASSERT_TRUE (folder.create());
    before = snapshot();
    EXPECT_FALSE (presets().savePresetAs ("Elsewhere"));
    EXPECT_FALSE (presets().saveCurrentPreset());
    EXPECT_TRUE (snapshot() == before);
    EXPECT_TRUE (folder.existsAsFile());
}

TEST_F (PresetManagerTest, SavesOnAFullDiskFailAndKeepTheOldFileIntact)
{
    makeProcessor();
    ASSERT_TRUE (presets().savePresetAs ("Lead"));
    const auto lead = folder.getChildFile ("Lead.qto");
    const auto leadBytes = contentOf (lead);
    ASSERT_EQ (leadBytes, state());

    // A save that went through would change the file.
    setValue (ParameterIds::distorsion, 0.9f);
    ASSERT_NE (state(), leadBytes);
    const auto before = snapshot();
    // Start as true, so that only a save that reports failure passes the checks below.
    bool saveAsOver = true, saveAsNew = true, save = true;
    {
        // The limit holds for the whole process, the test's own output included if that goes to a
        // file. The results are therefore only collected in this block and checked after it.
        NoFileSpace full;
        ASSERT_TRUE (full.active);
        saveAsOver = presets().savePresetAs ("Lead");
        saveAsNew = presets().savePresetAs ("Fresh");
        save = presets().saveCurrentPreset();
    }

    EXPECT_FALSE (saveAsOver);
    EXPECT_FALSE (saveAsNew);
    EXPECT_FALSE (save);
    EXPECT_TRUE (snapshot() == before);
    EXPECT_EQ (contentOf (lead), leadBytes);

    // The same saves go through once there is room again.
    EXPECT_TRUE (presets().saveCurrentPreset());
    EXPECT_EQ (contentOf (lead), state());
}

TEST_F (PresetManagerTest, SaveWithoutACurrentFileFails)
{
    makeProcessor();
    EXPECT_FALSE (presets().saveCurrentPreset());
    EXPECT_FALSE (presets().isFilePreset());
    EXPECT_EQ (folderEntries(), "");
}

TEST_F (PresetManagerTest, ALoadThatFailsChangesNothing)
{
    makeProcessor();
    ASSERT_TRUE (presets().savePresetAs ("Good"));
    // Saved properly first, so that each name gets into the list. The files are then spoiled
    // without another scan, which would drop "Gone" and "Folder" and leave nothing to load by
    // index.
    for (auto* name : { "Garbage", "Empty", "NotXml", "Deep", "Gone", "Folder" })
        ASSERT_TRUE (presets().savePresetAs (name));

    ASSERT_TRUE (folder.getChildFile ("Garbage.qto").replaceWithText ("random garbage, not a state"));
    ASSERT_TRUE (folder.getChildFile ("Empty.qto").replaceWithData ("", 0));
    // The framework's binary form of XML: a four-byte mark, the length 5 as a little-endian
    // integer, the text and a closing zero, which sizeof includes. The header is thus in order and
    // only the text is not XML.
    const char notXml[] = "VC2!\x05\0\0\0hello";
    ASSERT_TRUE (folder.getChildFile ("NotXml.qto").replaceWithData (notXml, sizeof (notXml)));
    // Nested far deeper than a state: the framework's parser would overflow the stack.
    const auto deep = "<Quelto_StateInfo>" + juce::String::repeatedString ("<a>", 100000) + "</Quelto_StateInfo>";
    // Put together by hand in the same layout, with the true length in the header, so that the
    // nesting is what the load has to refuse.
    juce::MemoryOutputStream deepBlob;
    deepBlob.write ("VC2!", 4);
    deepBlob.writeInt ((int) deep.getNumBytesAsUTF8());
    deepBlob << deep;
    deepBlob.writeByte (0);
    ASSERT_TRUE (folder.getChildFile ("Deep.qto").replaceWithData (deepBlob.getData(), deepBlob.getDataSize()));
    ASSERT_TRUE (folder.getChildFile ("Gone.qto").deleteFile());
    ASSERT_TRUE (folder.getChildFile ("Folder.qto").deleteFile());
    ASSERT_TRUE (folder.getChildFile ("Folder.qto").createDirectory());

    ASSERT_TRUE (presets().loadPreset (indexOf ("Good")));
    // Moves the state away from every file, so a load that touched the parameters before failing
    // would show in the snapshot.
    setValue (ParameterIds::velocidad, 0.7f);
    const auto before = snapshot();

    for (auto* name : { "Garbage", "Empty", "NotXml", "Deep", "Gone", "Folder" })
    {
        const auto index = indexOf (name);
        // Without this check a missing name would pass as -1 and be refused for its index, not for
        // the content of its file.
        ASSERT_GE (index, 0) << name;
        EXPECT_FALSE (presets().loadPreset (index)) << name;
        EXPECT_TRUE (snapshot() == before) << name;
    }

    // The two nearest indices outside the list: with seven presets, 0 to 6 are valid and -1 and 7
    // must be refused.
    for (auto index : { -1, presets().getNumPresets() })
    {
        EXPECT_FALSE (presets().loadPreset (index));
        EXPECT_TRUE (snapshot() == before);
    }
}
