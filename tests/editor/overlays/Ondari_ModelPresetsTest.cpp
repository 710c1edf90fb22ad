/*
 * Checks the preset naming dialog in two ways. The placement tests render it at two sizes in both
 * languages and compare the controls, the box and the prompt with fixed positions. The stage tests
 * take one dialog through show, type and press, then read back its status and typed name. The
 * status is empty until a button is pressed and then "okey" or "cancel", while the name changes
 * only with OK, so the two have to be read together.
 */
#include "editor/overlays/Ondari_ModelPresets.h"

#include "processor/OndariAudioProcessor.h"
#include "tests/support/OverlayTestSupport.h"

#include <gtest/gtest.h>

using namespace OverlayTestSupport;

namespace
{
    const juce::String spanishPrompt = "Nombra tu preset";
    const juce::String englishPrompt = "Name your preset";

    struct DialogPlacement
    {
        int width, height;
        // The prompt has a row for each language: at 652 x 474 the Spanish one starts at y 157 and
        // the English one 20 px higher, at 137.
        juce::Rectangle<int> box, spanishRow, englishRow, field, ok, cancel;
    };

    void PrintTo (const DialogPlacement& placement, std::ostream* os)
    {
        *os << placement.width << " x " << placement.height;
    }

    class NamingDialogPlacement : public ::testing::TestWithParam<DialogPlacement>
    {
    protected:
        OndariAudioProcessor processor;
        Ondari_ModelPresets dialog { processor };
    };

    TEST_P (NamingDialogPlacement, LaysOutAndPaintsFromItsOwnHalves)
    {
        const auto& expected = GetParam();
        dialog.setBounds (0, 0, expected.width, expected.height);
        dialog.setVisible (true);

        EXPECT_EQ (dialog.nameField.getBounds(), expected.field);
        ASSERT_NE (findButton (dialog, "OK"), nullptr);
        ASSERT_NE (findButton (dialog, "Cancel"), nullptr);
        EXPECT_EQ (findButton (dialog, "OK")->getBounds(), expected.ok);
        EXPECT_EQ (findButton (dialog, "Cancel")->getBounds(), expected.cancel);

        // One dialog, painted again after the language changed: it reads "skin" at each paint.
        for (const auto english : { false, true })
        {
            setEnglish (processor, english);
            const auto image = renderOver (dialog, juce::Colours::white);

            EXPECT_EQ (boundsOfColour (image, boxColour), expected.box);
            EXPECT_NEAR (image.getPixelAt (2, 2).getRed(), 127, 2) << "white dimmed by black at alpha 0x80";
            // Equal red and blue rule out a dimming that tints the ground towards either.
            EXPECT_EQ (image.getPixelAt (2, 2).getRed(), image.getPixelAt (2, 2).getBlue());

            const auto row = english ? expected.englishRow : expected.spanishRow;
            const auto wanted = renderText (expected.width, expected.height, boxColour,
                                            english ? englishPrompt : spanishPrompt, compiledInFont (20.0f), row,
                                            juce::Justification::centred);
            const auto promptArea = row.expanded (0, 4);

            EXPECT_TRUE (sameRegion (image, promptArea, wanted, promptArea.getPosition()))
                << (english ? "English" : "Spanish") << " prompt";

            // Nothing else is drawn above the field: the other language's row stays empty.
            const auto ink = inkBounds (image, expected.box.withBottom (expected.field.getY()), boxColour);
            // The search covers the box down to the field, y 112 to 207 at the smaller size.
            // Spanish ink must stay within 155 to 179, so text left over in the English row at 137
            // would break the upper limit.
            EXPECT_GE (ink.getY(), row.getY() - 2);
            EXPECT_LE (ink.getBottom(), row.getBottom() + 2);
        }
    }

    INSTANTIATE_TEST_SUITE_P (
        Sizes, NamingDialogPlacement,
        ::testing::Values (
            DialogPlacement { 652, 474, { 126, 112, 400, 250 }, { 226, 157, 200, 20 }, { 226, 137, 200, 20 },
                              { 226, 207, 200, 30 }, { 236, 277, 80, 40 }, { 341, 277, 80, 40 } },
            DialogPlacement { 979, 712, { 289, 231, 400, 250 }, { 389, 276, 200, 20 }, { 389, 256, 200, 20 },
                              { 389, 326, 200, 30 }, { 399, 396, 80, 40 }, { 504, 396, 80, 40 } }));
}

namespace
{
    // The dialog over a button on a desktop window, shown and closed the way the editor and the user do.
    class NamingDialogOnStage : public ::testing::Test
    {
    protected:
        // Clears the field after showing the dialog, then pumps so that messages posted by either
        // step run before the test goes on.
        void show()
        {
            dialog.setVisible (true);
            dialog.nameField.clear();
            pumpMessages (20);
        }

        // The click comes first because showing the dialog does not move the keyboard focus to the
        // field. The text is then inserted at the caret, without key events.
        void type (const juce::String& name)
        {
            stage.click (dialog.nameField.getBounds().getCentre());
            dialog.nameField.insertTextAtCaret (name);
        }

        // A missing button ends only this helper, since ASSERT_NE returns from the function it
        // stands in; the test body goes on with the failure recorded.
        void press (const juce::String& buttonText)
        {
            auto* button = findButton (dialog, buttonText);
            ASSERT_NE (button, nullptr);
            stage.click (button->getBounds().getCentre());
        }

        // The order of these members matters: the dialog is built on the processor and the stage
        // on the dialog, and they are destroyed in reverse, the stage first.
        OndariAudioProcessor processor;
        Ondari_ModelPresets dialog { processor };
        DesktopStage stage { dialog, 652, 474 };
    };

    TEST_F (NamingDialogOnStage, StatusAndNameAreEmptyBeforeAnyPress)
    {
        show();
        EXPECT_EQ (dialog.getStatus(), juce::String());
        EXPECT_EQ (dialog.getTypedName(), juce::String());
        EXPECT_EQ (dialog.getTypedNameLowerCase(), juce::String());
    }

    TEST_F (NamingDialogOnStage, OkWithAnEmptyFieldGivesAnEmptyName)
    {
        show();
        press ("OK");

        EXPECT_FALSE (dialog.isVisible());
        // The dialog does not refuse an empty name. It closes as for any other OK, so the status
        // alone does not say whether there is a name to use.
        EXPECT_EQ (dialog.getStatus(), "okey");
        EXPECT_EQ (dialog.getTypedName(), juce::String());
    }

    TEST_F (NamingDialogOnStage, CancelKeepsTheNameOfTheLastOk)
    {
        show();
        type ("Lead Bass");
        press ("OK");

        EXPECT_FALSE (dialog.isVisible());
        EXPECT_EQ (dialog.getStatus(), "okey");
        EXPECT_EQ (dialog.getTypedName(), "Lead Bass");
        // Checked before the next show(), which clears the field itself, so it is the dialog that
        // emptied the field on closing.
        EXPECT_TRUE (dialog.nameField.isEmpty());

        show();
        type ("Something else");
        press ("Cancel");

        EXPECT_FALSE (dialog.isVisible());
        EXPECT_EQ (dialog.getStatus(), "cancel");
        // Cancel leaves the name of the earlier OK in place, so code that read the name without
        // the status would take "Lead Bass" again.
        EXPECT_EQ (dialog.getTypedName(), "Lead Bass");
        EXPECT_TRUE (dialog.nameField.isEmpty());
    }

    TEST_F (NamingDialogOnStage, LowerCaseAccessorLeavesTheTypedCase)
    {
        show();
        type (juce::String::fromUTF8 ("INIT Sin Señal"));
        press ("OK");

        EXPECT_EQ (dialog.getTypedName(), juce::String::fromUTF8 ("INIT Sin Señal"));
        EXPECT_EQ (dialog.getTypedNameLowerCase(), juce::String::fromUTF8 ("init sin señal"));
    }

    TEST_F (NamingDialogOnStage, ShowingLeavesTheKeyboardFocusWhereItWas)
    {
        show();
        EXPECT_FALSE (dialog.nameField.hasKeyboardFocus (false));
    }

    TEST_F (NamingDialogOnStage, ReturnAndEscapeNeitherConfirmNorCancel)
    {
        show();
        type ("Lead");

        // Straight to the field: whether the test window holds the system's focus depends on what else runs.
        for (const auto key : { juce::KeyPress::returnKey, juce::KeyPress::escapeKey })
            dialog.nameField.keyPressed (juce::KeyPress (key));

        // Lets a reaction posted to the message loop run, so that the checks below do not pass
        // merely because it was still waiting.
        pumpMessages (20);

        EXPECT_TRUE (dialog.isVisible());
        EXPECT_EQ (dialog.nameField.getText(), "Lead");
        EXPECT_EQ (dialog.getStatus(), juce::String());
        EXPECT_EQ (dialog.getTypedName(), juce::String());
    }

    TEST_F (NamingDialogOnStage, ClicksOnTheDimmedAreaDoNotReachBeneath)
    {
        show();
        stage.click ({ 20, 20 });      // dimmed, outside the box
        stage.click ({ 140, 340 });    // inside the box, off the controls

        EXPECT_EQ (stage.clicksBeneath, 0);
        EXPECT_TRUE (dialog.isVisible());

        dialog.setVisible (false);
        stage.click ({ 20, 20 });
        EXPECT_EQ (stage.clicksBeneath, 1) << "the button beneath answers once the dialog is hidden";
    }
}
