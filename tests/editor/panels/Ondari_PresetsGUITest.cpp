/*
 * Checks the preset bar against real files in a temporary preset folder: which entries its list
 * shows, which ids they get, and that refreshing the list or pressing New loads no preset. Tests
 * write files, let the manager rescan, and then build or refresh the bar, because the bar shows
 * what the manager has listed. The list's text and its selected id are checked separately, since a
 * name can be shown with nothing selected. ListChanges counts notifications, and the parameter
 * values show whether anything was loaded.
 */
#include "editor/panels/Ondari_PresetsGUI.h"
#include "processor/PresetManager.h"
#include "tests/support/PanelTestSupport.h"
#include "tests/support/TemporaryHome.h"

using namespace PanelTestSupport;

namespace
{
    // Counts the list's change notifications, as the editor would hear them (each one would load a preset).
    struct ListChanges : juce::ComboBox::Listener
    {
        void comboBoxChanged (juce::ComboBox*) override { ++count; }
        int count = 0;
    };

    class PresetBarTest : public PanelFixture
    {
    protected:
        void SetUp() override
        {
            PanelFixture::SetUp();
            folder = juce::File (processor->presetManager->presetFolder);
            // Stops the test before it writes or deletes a file if the manager's folder is not the
            // one inside the temporary home.
            ASSERT_EQ (folder, home.getPresetFolder());
            ASSERT_TRUE (folder.isDirectory());
        }

        // The bar was built on a reference to the processor, so it goes before the base class
        // takes the fixture down.
        void TearDown() override
        {
            bar.reset();
            PanelFixture::TearDown();
        }

        // A preset file holding the current state, added to the folder behind the manager's back.
        void writePresetFile (const juce::String& fileName)
        {
            // The file gets whatever values the parameters hold at this moment, so a test sets the
            // values it wants stored before calling this and the live ones afterwards.
            juce::MemoryBlock state;
            processor->getStateInformation (state);
            ASSERT_TRUE (folder.getChildFile (fileName).replaceWithData (state.getData(), state.getSize()));
        }

        // Left to the tests instead of SetUp(), because the folder has to be filled and rescanned
        // before the constructor builds the list.
        void makeBar()
        {
            bar = std::make_unique<Ondari_PresetsGUI> (*processor);
        }

        TemporaryHome home; // made before the processor, so every test starts with an empty preset folder
        juce::File folder;
        std::unique_ptr<Ondari_PresetsGUI> bar;
    };
}

TEST_F (PresetBarTest, AnEmptyFolderShowsInitWithNothingSelected)
{
    makeBar();
    EXPECT_EQ (bar->presetList.getNumItems(), 0);
    // Id 0 is the ComboBox's value for no selection, so "Init" below is plain text and not an
    // entry.
    EXPECT_EQ (bar->presetList.getSelectedId(), 0);
    EXPECT_EQ (bar->presetList.getText(), "Init");
}

TEST_F (PresetBarTest, BuildsItsButtonsAndListInOrder)
{
    makeBar();

    // Back to front: New, Save, Save As, the list.
    ASSERT_EQ (bar->getNumChildComponents(), 4);
    EXPECT_EQ (bar->getChildComponent (0), &bar->newButton);
    EXPECT_EQ (bar->getChildComponent (1), &bar->saveButton);
    EXPECT_EQ (bar->getChildComponent (2), &bar->saveAsButton);
    EXPECT_EQ (bar->getChildComponent (3), &bar->presetList);

    EXPECT_EQ (bar->newButton.getButtonText(), "Nuevo");
    EXPECT_EQ (bar->saveButton.getButtonText(), "Guardar");
    EXPECT_EQ (bar->saveAsButton.getButtonText(), "Guardar Como");
    EXPECT_EQ (bar->presetList.getJustificationType(), juce::Justification::centred);

    // Only the list has the dialog look; the buttons draw through the window's look.
    EXPECT_NE (dynamic_cast<Ondari_LookAndFeel_Second*> (&bar->presetList.getLookAndFeel()), nullptr);
    // A component without a look of its own takes its parent's, and at the top the default one.
    // The list's look must therefore be set on the list itself and not on the bar, or this button
    // would get it too.
    EXPECT_EQ (dynamic_cast<Ondari_LookAndFeel_Second*> (&bar->newButton.getLookAndFeel()), nullptr);
}

namespace
{
    // Both rows are written out because one is not a plain scaling of the other: Save As starts at
    // 363, which times 350 / 499 is about 255, yet the smaller bar expects 257.
    struct LayoutCase
    {
        int width, height;
        juce::Rectangle<int> list, newButton, saveButton, saveAsButton;
    };

    void PrintTo (const LayoutCase& c, std::ostream* os) { *os << c.width << "x" << c.height; }

    // The editor's bar at 100 % and at 70 %.
    const LayoutCase layoutCases[] = {
        { 499, 49, { 6, 9, 187, 26 }, { 212, 10, 62, 24 }, { 287, 10, 62, 24 }, { 363, 10, 59, 24 } },
        { 350, 34, { 4, 6, 131, 18 }, { 150, 7, 43, 16 },  { 202, 7, 43, 16 },  { 257, 7, 42, 16 } },
    };

    class PresetBarLayoutTest : public PresetBarTest,
                                public ::testing::WithParamInterface<LayoutCase> {};
}

TEST_P (PresetBarLayoutTest, PlacesItsChildrenInSinglePrecision)
{
    makeBar();
    bar->setSize (GetParam().width, GetParam().height);

    EXPECT_EQ (bar->presetList.getBounds(), GetParam().list);
    EXPECT_EQ (bar->newButton.getBounds(), GetParam().newButton);
    EXPECT_EQ (bar->saveButton.getBounds(), GetParam().saveButton);
    EXPECT_EQ (bar->saveAsButton.getBounds(), GetParam().saveAsButton);
}

INSTANTIATE_TEST_SUITE_P (Sizes, PresetBarLayoutTest, ::testing::ValuesIn (layoutCases),
                          [] (const auto& testCase)
                          { return std::to_string (testCase.param.width) + "x" + std::to_string (testCase.param.height); });

TEST_F (PresetBarTest, ListsPresetsInListingOrderWithIdsFromFilePositions)
{
    writePresetFile ("Bass.qto");
    writePresetFile (".qto");
    writePresetFile ("Lead.qto");
    writePresetFile ("Pad.v2.qto");
    writePresetFile ("notes.txt");
    processor->presetManager->rescanPresets();

    makeBar();

    auto& presets = *processor->presetManager;
    // Four of the five files count: ".qto" is a preset file to the manager, "notes.txt" is not.
    ASSERT_EQ (presets.getNumPresets(), 4);

    // Entries follow the manager's file list; the file named only by the extension has no name and no
    // entry, and the entries after it keep the ids of their file positions.
    juce::StringArray expectedTexts;
    juce::Array<int> expectedIds;

    // The expected entries are built from the manager's own order, because the order of a folder
    // listing is not fixed. If ".qto" came first, the other three would have ids 2, 3 and 4; if it
    // came last, 1, 2 and 3.
    for (int i = 0; i < presets.getNumPresets(); ++i)
    {
        if (presets.presetFiles[i].getFileName() == ".qto")
            continue;

        expectedTexts.add (presets.getPresetName (i));
        expectedIds.add (i + 1);
    }

    ASSERT_EQ (bar->presetList.getNumItems(), 3);

    for (int i = 0; i < bar->presetList.getNumItems(); ++i)
    {
        EXPECT_EQ (bar->presetList.getItemText (i), expectedTexts[i]);
        EXPECT_EQ (bar->presetList.getItemId (i), expectedIds[i]);
    }

    // Only the last extension is cut off, so a dot inside a name survives.
    EXPECT_TRUE (expectedTexts.contains ("Pad.v2"));
    EXPECT_EQ (bar->presetList.getText(), "Init");
    EXPECT_EQ (bar->presetList.getSelectedId(), 0);
}

TEST_F (PresetBarTest, RefreshSelectsTheCurrentNameWithoutLoadingIt)
{
    setFromHost (ParameterIds::distorsion, 70.0f);
    // Stores distortion at 70 and leaves "Lead" as the current name, which the refresh below has
    // to find.
    ASSERT_TRUE (processor->presetManager->savePresetAs ("Lead"));
    makeBar();

    ListChanges changes;
    bar->presetList.addListener (&changes);
    // Moves the live value away from the stored 70, so a load during the refresh would show as 70
    // instead of 10.
    setFromHost (ParameterIds::distorsion, 10.0f);

    bar->refreshPresetList();
    // Gives a queued change notification the chance to arrive; without this the count below could
    // be 0 merely because it was read too early.
    pump();

    EXPECT_EQ (bar->presetList.getText(), "Lead");
    EXPECT_EQ (bar->presetList.getSelectedId(), 1);
    EXPECT_EQ (changes.count, 0);
    EXPECT_FLOAT_EQ (parameterValue (ParameterIds::distorsion), 10.0f);

    // A current name with no file shows as text with nothing selected.
    processor->presetManager->currentName = "Elsewhere";
    bar->refreshPresetList();
    pump();
    EXPECT_EQ (bar->presetList.getText(), "Elsewhere");
    EXPECT_EQ (bar->presetList.getSelectedId(), 0);
    EXPECT_EQ (changes.count, 0);

    // The counter is a local while the bar lives until TearDown(), so it must leave the list
    // before it goes out of scope.
    bar->presetList.removeListener (&changes);
}

TEST_F (PresetBarTest, NewResetsEveryParameterAndLoadsNothing)
{
    // A file named Nuevo holding other values: New selects its entry but must not load it.
    setFromHost (ParameterIds::volumen, -12.0f);
    // These two values go into the file. If New loaded it, volume would end at -12 and the shape
    // at 3 instead of their defaults.
    setFromHost (ParameterIds::tipolfo, 3.0f);
    writePresetFile ("Nuevo.qto");
    processor->presetManager->rescanPresets();

    setFromHost (ParameterIds::distorsion, 80.0f);
    setFromHost (ParameterIds::drywet, 10.0f);
    setFromHost (ParameterIds::velocidad, 9.0f);
    setFromHost (ParameterIds::tipodistorsion, 2.0f);
    setFromHost (ParameterIds::lfoboton, 0.0f);
    setFromHost (ParameterIds::distorsionBoton, 0.0f);
    setFromHost (ParameterIds::oversampling, 1.0f);
    setFromHost (ParameterIds::skin, 1.0f);
    setFromHost (ParameterIds::size, 4.0f);

    makeBar();
    ListChanges changes;
    bar->presetList.addListener (&changes);

    PanelMouse mouse (*bar);
    bar->setSize (499, 49);
    mouse.click (bar->newButton);
    pump();

    // Walks the processor's own parameter list, so a parameter added later is covered without
    // touching this test.
    for (auto* parameter : processor->getParameters())
    {
        auto* withId = dynamic_cast<juce::AudioProcessorParameterWithID*> (parameter);
        ASSERT_NE (withId, nullptr);
        EXPECT_EQ (parameter->getValue(), parameter->getDefaultValue()) << withId->paramID;
        // The raw value is in the parameter's real units while getDefaultValue() is normalised, so
        // the default goes through the range first.
        EXPECT_EQ (rawValue (withId->paramID.toRawUTF8()),
                   processor->parameterTree.getParameterRange (withId->paramID).convertFrom0to1 (parameter->getDefaultValue()))
            << withId->paramID;
    }

    EXPECT_EQ (processor->presetManager->getCurrentPresetName(), "Nuevo");
    // The name matches a file, yet the state did not come from it, so it must not count as a file
    // preset.
    EXPECT_FALSE (processor->presetManager->isFilePreset());
    EXPECT_EQ (bar->presetList.getText(), "Nuevo");
    // "Nuevo.qto" is the only file in the folder, so its entry has id 1.
    EXPECT_EQ (bar->presetList.getSelectedId(), 1);
    EXPECT_EQ (changes.count, 0);

    // Without such a file, nothing is selected.
    folder.getChildFile ("Nuevo.qto").deleteFile();
    processor->presetManager->rescanPresets();
    // This click must also rebuild the list from the rescanned files, or the deleted entry would
    // still be there.
    mouse.click (bar->newButton);
    EXPECT_EQ (bar->presetList.getNumItems(), 0);
    EXPECT_EQ (bar->presetList.getText(), "Nuevo");
    EXPECT_EQ (bar->presetList.getSelectedId(), 0);

    bar->presetList.removeListener (&changes);
}
