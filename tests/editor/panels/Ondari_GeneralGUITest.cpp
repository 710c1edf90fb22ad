#include "editor/panels/Ondari_GeneralGUI.h"
#include "tests/support/PanelTestSupport.h"

using namespace PanelTestSupport;

// The general panel's own layout and stacking; its knobs and switch are driven in PanelControlsTest.
namespace
{
    struct LayoutCase
    {
        int width, height;
        juce::Rectangle<int> dryWet, volume, oversampling;
    };

    void PrintTo (const LayoutCase& c, std::ostream* os) { *os << c.width << "x" << c.height; }

    // 620 x 170 is the panel's own size; 434 x 118 is what the editor gives it at 70 %.
    const LayoutCase layoutCases[] = {
        { 620, 170, { 68, 11, 117, 117 }, { 427, 11, 117, 117 }, { 260, 22, 105, 105 } },
        { 434, 118, { 47, 8, 82, 82 },    { 299, 8, 82, 82 },    { 182, 15, 73, 73 } },
        { 619, 169, { 68, 11, 117, 117 }, { 427, 11, 117, 117 }, { 259, 21, 105, 105 } },
    };

    using GeneralPanelTest = PanelFixture;

    class GeneralPanelLayoutTest : public PanelFixture,
                                   public ::testing::WithParamInterface<LayoutCase> {};
}

TEST_P (GeneralPanelLayoutTest, PlacesItsControlsInIntegerArithmetic)
{
    Ondari_GeneralGUI panel (*processor);
    panel.setSize (GetParam().width, GetParam().height);

    // Stacking order: dry/wet knob, volume knob, switch on top.
    ASSERT_EQ (panel.getNumChildComponents(), 3);
    auto* dryWet = childAt<juce::Slider> (panel, 0);
    auto* volume = childAt<juce::Slider> (panel, 1);
    auto* oversampling = childAt<juce::ImageButton> (panel, 2);
    ASSERT_TRUE (dryWet != nullptr && volume != nullptr && oversampling != nullptr);

    EXPECT_EQ (dryWet->getBounds(), GetParam().dryWet);
    EXPECT_EQ (volume->getBounds(), GetParam().volume);
    EXPECT_EQ (oversampling->getBounds(), GetParam().oversampling);
}

INSTANTIATE_TEST_SUITE_P (Sizes, GeneralPanelLayoutTest, ::testing::ValuesIn (layoutCases),
                          [] (const auto& testCase)
                          { return std::to_string (testCase.param.width) + "x" + std::to_string (testCase.param.height); });

TEST_F (GeneralPanelTest, OpensAtItsOwnSizeAndIsTransparent)
{
    Ondari_GeneralGUI panel (*processor);
    EXPECT_EQ (panel.getWidth(), 620);
    EXPECT_EQ (panel.getHeight(), 170);

    // Paints nothing, so the editor's background and captions show through between the controls.
    auto snapshot = panel.createComponentSnapshot ({ 0, 0, 60, 10 }, false);
    EXPECT_EQ (snapshot.getPixelAt (30, 5).getAlpha(), 0);
}
