/*
 * Runs the same checks over the knobs and switches of three panels, with one table row per
 * control. A row's factory builds the panel, the fixture finds the control by its child index, and
 * the tests then work it with the mouse or change its parameter from the host side. Results are
 * compared in the control, the parameter and the raw value, which have to end up equal. A new
 * control of either kind needs a row, and a changed stacking order in a panel needs new indices.
 */
#include "editor/panels/Ondari_DistorGUI.h"
#include "editor/panels/Ondari_GeneralGUI.h"
#include "editor/panels/Ondari_LFOGUI.h"
#include "tests/support/PanelTestSupport.h"

#include "BinaryData.h"

#include <functional>

using namespace PanelTestSupport;

// The knob and switch set-ups shared by the three control panels, driven through each panel's real controls.
namespace
{
    using PanelFactory = std::function<std::unique_ptr<juce::Component> (OndariAudioProcessor&)>;

    // Wraps a panel's constructor so that rows with different panel types share one function type.
    // The type must derive from juce::Component and be constructible from the processor, as the
    // result is handed on as a pointer to the base.
    template <typename PanelType>
    PanelFactory factory()
    {
        return [] (OndariAudioProcessor& p) { return std::make_unique<PanelType> (p); };
    }

    struct KnobCase
    {
        const char* name;
        PanelFactory makePanel;
        // Position among the panel's children: the LFO's speed knob is 1 because the wave picture
        // lies beneath it at 0.
        int childIndex;
        const char* parameterId;
        float resetValue;
        // Must differ from resetValue, or the reset tests would pass without anything being reset.
        float otherValue;
        const char* suffix;
    };

    void PrintTo (const KnobCase& c, std::ostream* os) { *os << c.name; }

    const KnobCase knobCases[] = {
        { "DryWet",     factory<Ondari_GeneralGUI>(), 0, ParameterIds::drywet,     50.0f, 80.0f, " %" },
        { "Volume",     factory<Ondari_GeneralGUI>(), 1, ParameterIds::volumen,    0.0f, -30.0f, " dB" },
        { "Speed",      factory<Ondari_LFOGUI>(),     1, ParameterIds::velocidad,  2.0f, 12.5f, " Hz" },
        { "Distortion", factory<Ondari_DistorGUI>(),  0, ParameterIds::distorsion, 25.0f, 90.0f, " %" },
    };

    class PanelKnobTest : public PanelFixture,
                          public ::testing::WithParamInterface<KnobCase>
    {
    protected:
        void SetUp() override
        {
            PanelFixture::SetUp();
            panel = GetParam().makePanel (*processor);
            knob = childAt<juce::Slider> (*panel, GetParam().childIndex);
            // Ends the set-up, and with it the test, if the index leads to no slider; the tests
            // use the knob unchecked.
            ASSERT_NE (knob, nullptr);
        }

        void TearDown() override
        {
            panel.reset();
            PanelFixture::TearDown();
        }

        std::unique_ptr<juce::Component> panel;
        // Borrowed from the panel, so it is not valid after TearDown() has reset the panel.
        juce::Slider* knob = nullptr;
    };
}

TEST_P (PanelKnobTest, IsARotaryKnobWithABubbleAndNoTextBox)
{
    EXPECT_EQ (knob->getSliderStyle(), juce::Slider::RotaryHorizontalVerticalDrag);
    EXPECT_EQ (knob->getTextBoxPosition(), juce::Slider::NoTextBox);
    EXPECT_EQ (knob->getTextValueSuffix(), GetParam().suffix);
    EXPECT_TRUE (knob->getTextFromValue (knob->getValue()).endsWith (GetParam().suffix));

    // The attachment gives the knob its parameter's range and step.
    const auto& range = processor->parameterTree.getParameterRange (GetParam().parameterId);
    EXPECT_EQ (knob->getMinimum(), range.start);
    EXPECT_EQ (knob->getMaximum(), range.end);
    // Compared as float because the slider keeps its interval as a double, where a float 0.01 is
    // not exactly 0.01.
    EXPECT_FLOAT_EQ ((float) knob->getInterval(), 0.01f);

    // No child of the knob (a text box) appears, whatever the size or a drag does.
    PanelMouse mouse (*panel);
    mouse.press (*knob);
    mouse.dragBy ({ 0.0f, -30.0f });
    mouse.release();
    // Resizing lays the knob out again, a moment when a text box could come back, so the children
    // are counted after it.
    panel->setSize (panel->getWidth() * 2, panel->getHeight() * 2);
    EXPECT_EQ (knob->getNumChildComponents(), 0);
}

TEST_P (PanelKnobTest, DoubleClickAndAltClickResetTheParameter)
{
    PanelMouse mouse (*panel);

    setFromHost (GetParam().parameterId, GetParam().otherValue);
    mouse.doubleClick (*knob);
    EXPECT_FLOAT_EQ (parameterValue (GetParam().parameterId), GetParam().resetValue);
    EXPECT_FLOAT_EQ (rawValue (GetParam().parameterId), GetParam().resetValue);

    // The double-click has already reset the value. It is moved away again, or the alt-click check
    // would pass without the click doing anything.
    setFromHost (GetParam().parameterId, GetParam().otherValue);
    pump (500); // past the double-click time, so the next click counts alone
    mouse.click (*knob, juce::ModifierKeys::altModifier);
    EXPECT_FLOAT_EQ (parameterValue (GetParam().parameterId), GetParam().resetValue);
}

TEST_P (PanelKnobTest, DragReachesTheParameterAndShowsTheBubbleInThePanel)
{
    PanelMouse mouse (*panel);
    const auto before = parameterValue (GetParam().parameterId);

    mouse.press (*knob);
    // y grows downwards, so -40 drags up and must raise the value.
    mouse.dragBy ({ 0.0f, -40.0f });

    // Fetched while the button is still down, because the bubble belongs to the drag.
    auto* bubble = knob->getCurrentPopupDisplay();
    ASSERT_NE (bubble, nullptr);
    EXPECT_EQ (bubble->getParentComponent(), panel.get());

    mouse.release();

    const auto after = parameterValue (GetParam().parameterId);
    EXPECT_GT (after, before);
    // 0.005 is half of the knob's 0.01 step, so the two values must agree to the same step.
    EXPECT_NEAR (after, (float) knob->getValue(), 0.005f);
    EXPECT_FLOAT_EQ (rawValue (GetParam().parameterId), after);

    mouse.press (*knob);
    // The drag starts from the value just reached and goes down, so the result must lie below
    // after.
    mouse.dragBy ({ 0.0f, 80.0f });
    mouse.release();
    EXPECT_LT (parameterValue (GetParam().parameterId), after);
}

TEST_P (PanelKnobTest, HostChangesMoveTheKnob)
{
    setFromHost (GetParam().parameterId, GetParam().otherValue);
    EXPECT_NEAR (knob->getValue(), GetParam().otherValue, 0.005);

    // Goes back to the other value, so the knob has to move again and cannot pass on the position
    // left by the first change. Neither change is followed by pump(), so the knob must have moved
    // when the call returns.
    setFromAudioThread (GetParam().parameterId, GetParam().resetValue);
    EXPECT_NEAR (knob->getValue(), GetParam().resetValue, 0.005);
}

INSTANTIATE_TEST_SUITE_P (Panels, PanelKnobTest, ::testing::ValuesIn (knobCases),
                          [] (const auto& testCase) { return std::string (testCase.param.name); });

//==============================================================================
namespace
{
    struct SwitchCase
    {
        const char* name;
        PanelFactory makePanel;
        int childIndex;
        const char* parameterId;
        // Each embedded picture is a pointer with its byte count, and the two must come from the
        // same resource. The LFO and distortion switches share one pair; oversampling has its own.
        const char* onData;
        int onSize;
        const char* offData;
        int offSize;
    };

    void PrintTo (const SwitchCase& c, std::ostream* os) { *os << c.name; }

    const SwitchCase switchCases[] = {
        { "Oversampling", factory<Ondari_GeneralGUI>(), 2, ParameterIds::oversampling,
          BinaryData::overOn_png, BinaryData::overOn_pngSize, BinaryData::overOff_png, BinaryData::overOff_pngSize },
        { "Lfo", factory<Ondari_LFOGUI>(), 3, ParameterIds::lfoboton,
          BinaryData::on_png, BinaryData::on_pngSize, BinaryData::off_png, BinaryData::off_pngSize },
        { "Distortion", factory<Ondari_DistorGUI>(), 2, ParameterIds::distorsionBoton,
          BinaryData::on_png, BinaryData::on_pngSize, BinaryData::off_png, BinaryData::off_pngSize },
    };

    class PanelSwitchTest : public PanelFixture,
                            public ::testing::WithParamInterface<SwitchCase>
    {
    protected:
        void SetUp() override
        {
            PanelFixture::SetUp();
            panel = GetParam().makePanel (*processor);
            button = childAt<juce::ImageButton> (*panel, GetParam().childIndex);
            ASSERT_NE (button, nullptr);
        }

        void TearDown() override
        {
            panel.reset();
            PanelFixture::TearDown();
        }

        // The parameter holds a float, so any value but 0 counts as on.
        bool parameterIsOn() const { return parameterValue (GetParam().parameterId) != 0.0f; }

        std::unique_ptr<juce::Component> panel;
        juce::ImageButton* button = nullptr;
    };
}

TEST_P (PanelSwitchTest, ShowsTheOnPictureOnlyWhileOnOrHeld)
{
    // The framework's image button shows its down picture while toggled on or held, the over picture while
    // hovered, the normal one otherwise.
    const auto on = cachedImage (GetParam().onData, GetParam().onSize);
    const auto off = cachedImage (GetParam().offData, GetParam().offSize);
    // Two null images compare equal, so without this check pictures that failed to load would pass
    // the comparisons below.
    ASSERT_TRUE (on.isValid() && off.isValid());

    EXPECT_EQ (button->getDownImage(), on);
    EXPECT_EQ (button->getNormalImage(), off);
    // The same picture as the normal one, so hovering alone does not change how the switch looks.
    EXPECT_EQ (button->getOverImage(), off);
    EXPECT_TRUE (button->getClickingTogglesState());
}

TEST_P (PanelSwitchTest, ClicksFlipTheParameterAndHostChangesFlipTheSwitch)
{
    PanelMouse mouse (*panel);
    // Everything below is relative to this state, so the table needs no default per switch. A
    // switch that starts on goes off with the click, on with the corner click, off from the host
    // and on again from the audio thread.
    const auto initially = parameterIsOn();
    EXPECT_EQ (button->getToggleState(), initially);

    mouse.click (*button);
    EXPECT_EQ (parameterIsOn(), ! initially);
    EXPECT_EQ (rawValue (GetParam().parameterId) != 0.0f, ! initially);
    EXPECT_EQ (button->getToggleState(), ! initially);

    // The whole button area takes clicks, the pictures' transparent corners included.
    mouse.clickAt (*button, { 1.0f, 1.0f });
    EXPECT_EQ (parameterIsOn(), initially);
    EXPECT_EQ (button->getToggleState(), initially);

    // The two clicks have cancelled out, so the opposite value is a real change that the switch
    // must follow.
    setFromHost (GetParam().parameterId, initially ? 0.0f : 1.0f);
    EXPECT_EQ (button->getToggleState(), ! initially);

    setFromAudioThread (GetParam().parameterId, initially ? 1.0f : 0.0f);
    EXPECT_EQ (button->getToggleState(), initially);
}

INSTANTIATE_TEST_SUITE_P (Panels, PanelSwitchTest, ::testing::ValuesIn (switchCases),
                          [] (const auto& testCase) { return std::string (testCase.param.name); });
