/*
 * Drives the LFO panel through its real child components and checks that the wave picture, the
 * shape list and the tipolfo parameter agree, whichever of them moved first. LfoPanelTest builds
 * the panel on the fixture's processor and finds the children by stacking index; expectShape()
 * then compares picture and list with one shape number. Shapes count from 0 in the parameter and
 * from 1 in the list's ids. Where a change travels through a queued message, the test calls pump()
 * before its final checks.
 */
#include "editor/panels/Ondari_LFOGUI.h"
#include "tests/support/PanelTestSupport.h"

#include "BinaryData.h"

using namespace PanelTestSupport;

namespace
{
    // The children in stacking order.
    struct LfoChildren
    {
        // The indices are the panel's stacking order, so a child inserted or moved there shifts
        // the lookups behind it and these numbers must follow.
        explicit LfoChildren (juce::Component& panel)
            : picture (childAt<juce::ImageComponent> (panel, 0)),
              speed (childAt<juce::Slider> (panel, 1)),
              shapes (childAt<juce::ComboBox> (panel, 2)),
              lfoSwitch (childAt<juce::ImageButton> (panel, 3)),
              next (childAt<juce::ImageButton> (panel, 4)),
              previous (childAt<juce::ImageButton> (panel, 5))
        {
        }

        bool complete() const
        {
            return picture != nullptr && speed != nullptr && shapes != nullptr
                && lfoSwitch != nullptr && next != nullptr && previous != nullptr;
        }

        // These pointers are borrowed from the panel and own nothing. When a test replaces the
        // panel it must build a new LfoChildren too.
        juce::ImageComponent* picture;
        juce::Slider* speed;
        juce::ComboBox* shapes;
        juce::ImageButton* lfoSwitch;
        juce::ImageButton* next;
        juce::ImageButton* previous;
    };

    // Expected picture for a zero-based shape. The default branch serves shape 5 but also takes
    // any stray number, so callers must pass 0 to 5. juce::Image's == compares the shared pixel
    // object, not the pixels, so the expected picture has to be the same cached image the panel
    // shows.
    juce::Image wavePictureOf (int shape)
    {
        switch (shape)
        {
            case 0:  return cachedImage (BinaryData::sine_png, BinaryData::sine_pngSize);
            case 1:  return cachedImage (BinaryData::square_png, BinaryData::square_pngSize);
            case 2:  return cachedImage (BinaryData::saw_png, BinaryData::saw_pngSize);
            case 3:  return cachedImage (BinaryData::triangle_png, BinaryData::triangle_pngSize);
            case 4:  return cachedImage (BinaryData::scratchThat_png, BinaryData::scratchThat_pngSize);
            default: return cachedImage (BinaryData::notInsane_png, BinaryData::notInsane_pngSize);
        }
    }

    class LfoPanelTest : public PanelFixture
    {
    protected:
        // The base SetUp() runs first because the panel needs the processor. A failed ASSERT here
        // makes googletest skip the test body, which is why the tests use the children without
        // null checks.
        void SetUp() override
        {
            PanelFixture::SetUp();
            panel = std::make_unique<Ondari_LFOGUI> (*processor);
            children = std::make_unique<LfoChildren> (*panel);
            ASSERT_TRUE (children->complete());
        }

        // Torn down in reverse: the child pointers go before the panel they point into, and the
        // panel before the fixture, since it was built on a reference to the processor.
        void TearDown() override
        {
            children.reset();
            panel.reset();
            PanelFixture::TearDown();
        }

        void expectShape (int shape)
        {
            EXPECT_EQ (children->picture->getImage(), wavePictureOf (shape)) << "picture of shape " << shape;
            // Shape 4 must show as id 5; id 0 is what a ComboBox reports when nothing is selected.
            EXPECT_EQ (children->shapes->getSelectedId(), shape + 1);
        }

        std::unique_ptr<Ondari_LFOGUI> panel;
        std::unique_ptr<LfoChildren> children;
    };
}

TEST_F (LfoPanelTest, ListsTheSixShapesInSpanish)
{
    // The order is the shape numbering: "Diente de sierra" sits at index 2, so it is shape 2 and
    // must have id 3.
    const juce::StringArray texts { "Sinusoidal", "Cuadrada", "Diente de sierra", "Triangular", "Rayado", "No tan loco" };
    ASSERT_EQ (children->shapes->getNumItems(), texts.size());

    for (int i = 0; i < texts.size(); ++i)
    {
        EXPECT_EQ (children->shapes->getItemText (i), texts[i]);
        EXPECT_EQ (children->shapes->getItemId (i), i + 1);
    }

    EXPECT_EQ (children->shapes->getJustificationType(), juce::Justification::centred);

    // Bound by index: the host's name of the third shape keeps its capital.
    auto* parameter = processor->parameterTree.getParameter (ParameterIds::tipolfo);
    // getText() takes a normalised value, so index 2 is converted first; 100 is the maximum text
    // length.
    EXPECT_EQ (parameter->getText (parameter->convertTo0to1 (2.0f), 100), "Diente de Sierra");
}

TEST_F (LfoPanelTest, OpensOnTheStoredShapeWithItsPicture)
{
    expectShape (0);
    EXPECT_EQ (children->picture->getImagePlacement(), juce::RectanglePlacement::stretchToFit);

    // The first panel goes before the shape changes, so the second one cannot inherit anything
    // from it and must read shape 4 while it is being built. The old child pointers dangle until
    // they are replaced below.
    panel.reset();
    setFromHost (ParameterIds::tipolfo, 4.0f);
    panel = std::make_unique<Ondari_LFOGUI> (*processor);
    children = std::make_unique<LfoChildren> (*panel);
    expectShape (4);
}

namespace
{
    struct ArrowCase
    {
        const char* name;
        int startShape;
        bool next;
        int expectedShape;
    };

    // googletest finds this by argument-dependent lookup, so it must stay in the namespace of
    // ArrowCase; without it a failure prints the raw bytes of the case.
    void PrintTo (const ArrowCase& c, std::ostream* os) { *os << c.name; }

    // Two rows cross the ends of the list (5 forward gives 0, 0 back gives 5) and two step inside
    // it, one in each direction.
    const ArrowCase arrowCases[] = {
        { "NextWrapsToSine",          5, true,  0 },
        { "PreviousWrapsToNotInsane", 0, false, 5 },
        { "NextFromSaw",              2, true,  3 },
        { "PreviousFromTriangle",     3, false, 2 },
    };

    class LfoArrowTest : public LfoPanelTest,
                         public ::testing::WithParamInterface<ArrowCase> {};
}

// For NextWrapsToSine the parameter starts at 5. Right after the click the raw value is 0 while
// the parameter still reads 5; after pump() both read 0.
TEST_P (LfoArrowTest, StepsTheRawValueAtOnceAndTheParameterAfterTheList)
{
    const auto& c = GetParam();
    setFromHost (ParameterIds::tipolfo, (float) c.startShape);
    // Settles the starting shape first, so no message left over from it can mix with the click's
    // own.
    pump();
    expectShape (c.startShape);

    PanelMouse mouse (*panel);
    mouse.click (c.next ? *children->next : *children->previous);

    // The sound and the picture change at once; the host hears of it with the list's asynchronous change.
    EXPECT_EQ (rawValue (ParameterIds::tipolfo), (float) c.expectedShape);
    // Must be read before pump(), which delivers the list's queued change and ends the gap between
    // the two values.
    EXPECT_EQ (parameterValue (ParameterIds::tipolfo), (float) c.startShape);
    expectShape (c.expectedShape);

    pump();
    EXPECT_EQ (parameterValue (ParameterIds::tipolfo), (float) c.expectedShape);
    // The late parameter change must not step the shape a second time: from 5, a double step would
    // end at 1 instead of 0.
    EXPECT_EQ (rawValue (ParameterIds::tipolfo), (float) c.expectedShape);
    expectShape (c.expectedShape);
}

INSTANTIATE_TEST_SUITE_P (Arrows, LfoArrowTest, ::testing::ValuesIn (arrowCases),
                          [] (const auto& testCase) { return std::string (testCase.param.name); });

TEST_F (LfoPanelTest, PictureFollowsListChoices)
{
    // A pick in the list's menu selects the item with an asynchronous notification.
    children->shapes->setSelectedId (3);
    pump();
    // Id 3 is shape 2, hence the parameter value 2.
    EXPECT_EQ (parameterValue (ParameterIds::tipolfo), 2.0f);
    expectShape (2);

    children->shapes->setSelectedId (4);
    pump();
    EXPECT_EQ (rawValue (ParameterIds::tipolfo), 3.0f);
    expectShape (3);
}

TEST_F (LfoPanelTest, PictureFollowsHostChangesOnEitherThread)
{
    // There is no pump() here, so the list and the picture must both be up to date by the time
    // this call returns.
    setFromAudioThread (ParameterIds::tipolfo, 4.0f);
    expectShape (4);

    // On the message thread the list hears of the change before the tree's raw value follows; the picture
    // catches up once the notification is done.
    setFromHost (ParameterIds::tipolfo, 1.0f);
    pump();
    expectShape (1);

    // ... and the arrows step from the shape that is current.
    PanelMouse mouse (*panel);
    // The shape is 1 now, so the arrow must give 2; stepping from the earlier 4 would give 5.
    mouse.click (*children->next);
    pump();
    EXPECT_EQ (parameterValue (ParameterIds::tipolfo), 2.0f);
    expectShape (2);
}

TEST_F (LfoPanelTest, RefreshShowsTheRawShapeAndIgnoresAnIndexOutsideTheList)
{
    processor->nextLfoShape();
    panel->refreshWaveImage();
    // Checks the picture alone rather than calling expectShape(), because the refresh is about the
    // picture and not about the list's selection.
    EXPECT_EQ (children->picture->getImage(), wavePictureOf (1));

    // Storing into the atomic bypasses the parameter, so no listener hears of it and the refresh
    // alone has to cope. The six shapes end at 5, so 6 is the first index outside, and the picture
    // of shape 1 must stay.
    processor->parameterTree.getRawParameterValue (ParameterIds::tipolfo)->store (6.0f);
    panel->refreshWaveImage();
    EXPECT_EQ (children->picture->getImage(), wavePictureOf (1));
}

namespace
{
    // The rectangles are relative to the panel. They are written out per size because plain
    // scaling does not give them: the picture's height of 139 times 146 / 208 is about 97.6, yet
    // the smaller row expects 97.
    struct LayoutCase
    {
        int width, height;
        juce::Rectangle<int> picture, speed, shapes, lfoSwitch, next, previous;
    };

    void PrintTo (const LayoutCase& c, std::ostream* os) { *os << c.width << "x" << c.height; }

    // 292 x 208 is the panel's own size (and the editor's at 100 %); 204 x 146 the editor's at 70 %.
    const LayoutCase layoutCases[] = {
        { 292, 208, { 18, 60, 252, 139 }, { 5, 131, 67, 67 }, { 23, 48, 139, 19 },
                    { 213, 46, 52, 52 }, { 183, 47, 19, 19 }, { 163, 47, 19, 19 } },
        { 204, 146, { 13, 42, 176, 97 }, { 4, 92, 47, 47 }, { 16, 34, 97, 13 },
                    { 149, 32, 36, 36 }, { 128, 33, 13, 13 }, { 114, 33, 13, 13 } },
    };

    class LfoLayoutTest : public LfoPanelTest,
                          public ::testing::WithParamInterface<LayoutCase> {};
}

TEST_P (LfoLayoutTest, PlacesItsChildrenInSinglePrecision)
{
    // SetUp() would not notice a seventh child on top, so the count is checked here.
    EXPECT_EQ (panel->getNumChildComponents(), 6);
    // For the 292 x 208 row this changes nothing, so that row checks the layout the panel got when
    // it was built.
    panel->setSize (GetParam().width, GetParam().height);

    EXPECT_EQ (children->picture->getBounds(), GetParam().picture);
    EXPECT_EQ (children->speed->getBounds(), GetParam().speed);
    EXPECT_EQ (children->shapes->getBounds(), GetParam().shapes);
    EXPECT_EQ (children->lfoSwitch->getBounds(), GetParam().lfoSwitch);
    EXPECT_EQ (children->next->getBounds(), GetParam().next);
    EXPECT_EQ (children->previous->getBounds(), GetParam().previous);
}

INSTANTIATE_TEST_SUITE_P (Sizes, LfoLayoutTest, ::testing::ValuesIn (layoutCases),
                          [] (const auto& testCase)
                          { return std::to_string (testCase.param.width) + "x" + std::to_string (testCase.param.height); });
