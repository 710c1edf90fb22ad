/*
 * Checks that the distortion panel keeps three things in step: the raw value of the type
 * parameter, the parameter itself and the selection in the list. The fixture builds the panel on
 * the processor and picks out its children by index. The tests then change the type by arrow,
 * list, preset or host, and use expectType where all three should agree. An arrow click moves the
 * raw value and the list at once but the parameter only when messages run, so pump() goes between
 * a click and expectType.
 */
#include "editor/panels/Ondari_DistorGUI.h"
#include "processor/PresetManager.h"
#include "tests/support/PanelTestSupport.h"

using namespace PanelTestSupport;

namespace
{
    // The children in stacking order.
    struct DistortionChildren
    {
        // The three image buttons share a class, so only the index tells them apart. If the panel
        // swapped the two arrows in its stacking order, complete() would still pass and the arrow
        // tests would click the wrong one.
        explicit DistortionChildren (juce::Component& panel)
            : amount (childAt<juce::Slider> (panel, 0)),
              types (childAt<juce::ComboBox> (panel, 1)),
              distortionSwitch (childAt<juce::ImageButton> (panel, 2)),
              next (childAt<juce::ImageButton> (panel, 3)),
              previous (childAt<juce::ImageButton> (panel, 4))
        {
        }

        bool complete() const
        {
            return amount != nullptr && types != nullptr && distortionSwitch != nullptr
                && next != nullptr && previous != nullptr;
        }

        juce::Slider* amount;
        juce::ComboBox* types;
        juce::ImageButton* distortionSwitch;
        juce::ImageButton* next;
        juce::ImageButton* previous;
    };

    class DistortionPanelTest : public PanelFixture
    {
    protected:
        void SetUp() override
        {
            PanelFixture::SetUp();
            panel = std::make_unique<Ondari_DistorGUI> (*processor);
            children = std::make_unique<DistortionChildren> (*panel);
            ASSERT_TRUE (children->complete());
        }

        void TearDown() override
        {
            // Undone in reverse of SetUp: the pointers into the panel go first, then the panel
            // while the processor it was built on still exists, then the base fixture.
            children.reset();
            panel.reset();
            PanelFixture::TearDown();
        }

        // Does not pump, so a test can look at the state between the click and the delivery of its
        // messages.
        void clickArrow (bool next)
        {
            PanelMouse mouse (*panel);
            mouse.click (next ? *children->next : *children->previous);
        }

        // List ids start at 1 because juce::ComboBox keeps 0 for no selection: type 0 is id 1 and
        // type 3 is id 4.
        void expectType (int type)
        {
            EXPECT_EQ (rawValue (ParameterIds::tipodistorsion), (float) type);
            EXPECT_EQ (parameterValue (ParameterIds::tipodistorsion), (float) type);
            EXPECT_EQ (children->types->getSelectedId(), type + 1);
        }

        std::unique_ptr<Ondari_DistorGUI> panel;
        std::unique_ptr<DistortionChildren> children;
    };
}

TEST_F (DistortionPanelTest, ListsTheFourTypesInSpanish)
{
    // The accents are spelled as UTF-8 bytes. A hex escape runs on while hex digits follow, so it
    // matters that the next letters are l and g; a letter from a to f would be swallowed.
    const juce::StringArray texts { juce::String (juce::CharPointer_UTF8 ("Met\xc3\xa1lica")),
                                    juce::String (juce::CharPointer_UTF8 ("Desgaste anal\xc3\xb3gico")),
                                    juce::String ("Saturado"),
                                    juce::String ("Cambio de juego") };
    ASSERT_EQ (texts[0].length(), 8);
    ASSERT_EQ (children->types->getNumItems(), texts.size());

    for (int i = 0; i < texts.size(); ++i)
    {
        EXPECT_EQ (children->types->getItemId (i), i + 1);
        EXPECT_EQ (children->types->getItemText (i), texts[i]);
    }

    EXPECT_EQ (children->types->getJustificationType(), juce::Justification::centred);
}

namespace
{
    struct ArrowCase
    {
        const char* name;
        int startType;
        bool next;
        int expectedType;
    };

    void PrintTo (const ArrowCase& c, std::ostream* os) { *os << c.name; }

    // Types run from 0 to 3 and the arrows wrap: next from 3 gives 0, and previous from 0 gives 3.
    const ArrowCase arrowCases[] = {
        { "NextWrapsToMetalica",     3, true,  0 },
        { "PreviousWrapsToCambio",   0, false, 3 },
        { "NextFromSaturado",        2, true,  3 },
        { "PreviousFromSaturado",    2, false, 1 },
    };

    class DistortionArrowTest : public DistortionPanelTest,
                                public ::testing::WithParamInterface<ArrowCase> {};
}

TEST_P (DistortionArrowTest, StepsTheRawValueAtOnceAndTheParameterAfterTheList)
{
    const auto& c = GetParam();
    setFromHost (ParameterIds::tipodistorsion, (float) c.startType);
    expectType (c.startType);

    clickArrow (c.next);

    EXPECT_EQ (rawValue (ParameterIds::tipodistorsion), (float) c.expectedType);
    // The parameter still holds the old type. In the first case the raw value is 0 and the list id
    // 1 while the parameter reads 3, until pump() lets it follow.
    EXPECT_EQ (parameterValue (ParameterIds::tipodistorsion), (float) c.startType);
    EXPECT_EQ (children->types->getSelectedId(), c.expectedType + 1);

    pump();
    expectType (c.expectedType);
}

INSTANTIATE_TEST_SUITE_P (Arrows, DistortionArrowTest, ::testing::ValuesIn (arrowCases),
                          [] (const auto& testCase) { return std::string (testCase.param.name); });

TEST_F (DistortionPanelTest, ArrowsStepFromATypeChosenInTheList)
{
    children->types->setSelectedId (3); // "Saturado", as a pick in the list's menu delivers it
    pump();
    expectType (2);

    clickArrow (true);
    pump();
    expectType (3);

    children->types->setSelectedId (3);
    pump();
    // An arrow that counted from its own last step, 3, would go to 2 here; stepping from the type
    // picked in the list, 2, gives 1.
    clickArrow (false);
    pump();
    expectType (1);
}

TEST_F (DistortionPanelTest, ArrowsStepFromATypeLoadedWithAPreset)
{
    auto& presets = *processor->presetManager;

    setFromHost (ParameterIds::tipodistorsion, 2.0f);
    ASSERT_TRUE (presets.savePresetAs ("PanelArrowPreset"));
    setFromHost (ParameterIds::tipodistorsion, 0.0f);
    clickArrow (true);
    pump();
    expectType (1);

    const auto index = presets.presetFiles.indexOf (presets.currentFile);
    ASSERT_GE (index, 0);
    ASSERT_TRUE (presets.loadPreset (index));
    expectType (2);

    // The last arrow step ended at 1 and would lead to 2, so reaching 3 shows that the arrow goes
    // on from the loaded type.
    clickArrow (true);
    pump();
    expectType (3);
}

TEST_F (DistortionPanelTest, HostChangesMoveTheList)
{
    setFromHost (ParameterIds::tipodistorsion, 3.0f);
    EXPECT_EQ (children->types->getSelectedId(), 4);

    setFromAudioThread (ParameterIds::tipodistorsion, 1.0f);
    EXPECT_EQ (children->types->getSelectedId(), 2);

    clickArrow (false);
    pump();
    expectType (0);
}

namespace
{
    // The bounds are written out for each size and cannot be scaled from one another: the switch's
    // x goes from 22 to 16, where 22 * 204 / 292 is about 15.4.
    struct LayoutCase
    {
        int width, height;
        juce::Rectangle<int> amount, types, distortionSwitch, next, previous;
    };

    void PrintTo (const LayoutCase& c, std::ostream* os) { *os << c.width << "x" << c.height; }

    // 292 x 208 is the panel's own size (and the editor's at 100 %); 204 x 146 the editor's at 70 %.
    const LayoutCase layoutCases[] = {
        { 292, 208, { 97, 73, 119, 119 }, { 127, 50, 139, 19 }, { 22, 48, 52, 52 }, { 105, 49, 19, 19 }, { 85, 49, 19, 19 } },
        { 204, 146, { 68, 51, 83, 83 },   { 89, 35, 97, 13 },   { 16, 34, 36, 36 }, { 73, 34, 13, 13 },  { 60, 34, 13, 13 } },
    };

    class DistortionLayoutTest : public DistortionPanelTest,
                                 public ::testing::WithParamInterface<LayoutCase> {};
}

TEST_P (DistortionLayoutTest, PlacesItsChildrenInSinglePrecision)
{
    EXPECT_EQ (panel->getNumChildComponents(), 5);
    // At the panel's own size this changes nothing, so JUCE calls no resized() and the layout
    // checked is the one made at construction; the smaller size forces a new layout.
    panel->setSize (GetParam().width, GetParam().height);

    EXPECT_EQ (children->amount->getBounds(), GetParam().amount);
    EXPECT_EQ (children->types->getBounds(), GetParam().types);
    EXPECT_EQ (children->distortionSwitch->getBounds(), GetParam().distortionSwitch);
    EXPECT_EQ (children->next->getBounds(), GetParam().next);
    EXPECT_EQ (children->previous->getBounds(), GetParam().previous);
}

INSTANTIATE_TEST_SUITE_P (Sizes, DistortionLayoutTest, ::testing::ValuesIn (layoutCases),
                          [] (const auto& testCase)
                          { return std::to_string (testCase.param.width) + "x" + std::to_string (testCase.param.height); });
