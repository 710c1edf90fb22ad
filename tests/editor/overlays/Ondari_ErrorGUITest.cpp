/*
 * Checks the message overlay, which shows a title, one line of text and an OK button in a box over
 * a dimmed ground. The painting tests set the size and the texts, show the overlay, render it over
 * white and compare regions with text drawn by renderText. The last test clicks on a stage instead
 * and counts what reaches the button beneath. Texts have to be set before the render that should
 * show them.
 */
#include "editor/overlays/Ondari_ErrorGUI.h"

#include "tests/support/OverlayTestSupport.h"

#include <gtest/gtest.h>

using namespace OverlayTestSupport;

namespace
{
    // The 400 x 200 box lies about the centre: for 979 x 712 the truncated halves are 489 and 356,
    // so it starts at 489 - 200 = 289 and 356 - 100 = 256.
    struct MessagePlacement
    {
        int width, height;
        juce::Rectangle<int> box, titleRow, messageRow, ok;
    };

    void PrintTo (const MessagePlacement& placement, std::ostream* os)
    {
        *os << placement.width << " x " << placement.height;
    }

    class MessageOverlayPlacement : public ::testing::TestWithParam<MessagePlacement>
    {
    protected:
        Ondari_ErrorGUI overlay;
    };

    TEST_P (MessageOverlayPlacement, DrawsTitleAndMessageInTheirRows)
    {
        const auto& expected = GetParam();
        overlay.setBounds (0, 0, expected.width, expected.height);
        overlay.setTitle ("Error");
        overlay.setMessage ("No puedes guardar tu preset con este nombre");
        overlay.setVisible (true);

        auto* ok = findButton (overlay, "OK");
        ASSERT_NE (ok, nullptr);
        EXPECT_EQ (ok->getBounds(), expected.ok);

        const auto image = renderOver (overlay, juce::Colours::white);
        EXPECT_EQ (boundsOfColour (image, boxColour), expected.box);
        EXPECT_NEAR (image.getPixelAt (2, 2).getRed(), 127, 2);

        // The 30 px title overhangs its 20 px row by 5 px on each side.
        const auto titleArea = expected.titleRow.expanded (0, 8);
        // At 652 x 474 this spans y 213 to 241, clear of the title area, which ends at 205, and of
        // the OK button, which starts at 257.
        const auto messageArea = expected.messageRow.expanded (0, 4);
        const auto title = renderText (expected.width, expected.height, boxColour, "Error", compiledInFont (30.0f),
                                       expected.titleRow, juce::Justification::centred);
        const auto message = renderText (expected.width, expected.height, boxColour,
                                         "No puedes guardar tu preset con este nombre", compiledInFont (20.0f),
                                         expected.messageRow, juce::Justification::centred);

        EXPECT_TRUE (sameRegion (image, titleArea, title, titleArea.getPosition()));
        EXPECT_TRUE (sameRegion (image, messageArea, message, messageArea.getPosition()));
    }

    INSTANTIATE_TEST_SUITE_P (
        Sizes, MessageOverlayPlacement,
        ::testing::Values (
            MessagePlacement { 652, 474, { 126, 137, 400, 200 }, { 226, 177, 200, 20 }, { 151, 217, 350, 20 },
                               { 286, 257, 80, 40 } },
            MessagePlacement { 979, 712, { 289, 256, 400, 200 }, { 389, 296, 200, 20 }, { 314, 336, 350, 20 },
                               { 449, 376, 80, 40 } }));

    TEST (MessageOverlay, TooWideMessageIsCutWithAnEllipsisInsideItsRow)
    {
        Ondari_ErrorGUI overlay;
        overlay.setBounds (0, 0, 652, 474);
        const juce::String longMessage ("This message is far too long to fit on the one row the overlay gives it");
        // Guards the test's own premise: a text that fitted into 350 px would not be cut, and the
        // checks on the ellipsis would mean nothing.
        ASSERT_GT (compiledInFont (20.0f).getStringWidthFloat (longMessage), 350.0f);

        overlay.setTitle ("Error");
        overlay.setMessage (longMessage);
        overlay.setVisible (true);

        const juce::Rectangle<int> row (151, 217, 350, 20);
        const auto image = renderOver (overlay, juce::Colours::white);
        const auto cut = renderText (652, 474, boxColour, longMessage, compiledInFont (20.0f), row,
                                     juce::Justification::centred);

        EXPECT_TRUE (sameRegion (image, row.expanded (0, 4), cut, row.expanded (0, 4).getPosition()));

        // The line ends in the ellipsis, at the right end of its row, and nothing spills past the row.
        const auto ink = inkBounds (image, row.expanded (20, 4), boxColour);
        EXPECT_GE (ink.getX(), row.getX());
        EXPECT_LE (ink.getRight(), row.getRight());
        // The last 6 px of ink. A letter there would stand taller than a dot, so a low ink height
        // shows that the line was shortened with dots and not chopped through a letter.
        const auto tail = juce::Rectangle<int> (ink.getRight() - 6, row.getY(), 6, row.getHeight());
        const auto tailInk = inkBounds (image, tail, boxColour);
        EXPECT_LT (tailInk.getHeight(), 6) << "the line ends in a dot on the baseline";
    }

    TEST (MessageOverlay, NewTextsShowAtTheNextShowing)
    {
        Ondari_ErrorGUI overlay;
        overlay.setBounds (0, 0, 652, 474);
        overlay.setTitle ("Error");
        overlay.setMessage ("Your preset must have a name");
        overlay.setVisible (true);
        const auto first = renderOver (overlay, juce::Colours::white);

        // triggerClick only posts the click to the message loop, so the overlay stays up until the
        // messages are pumped.
        findButton (overlay, "OK")->triggerClick();
        pumpMessages (50);
        EXPECT_FALSE (overlay.isVisible());

        overlay.setTitle ("Saved");
        overlay.setMessage ("You saved your preset");
        overlay.setVisible (true);
        const auto second = renderOver (overlay, juce::Colours::white);

        // The title row (226, 177, 200, 20) grown by 8 px above and below, so that the overhang of
        // the 30 px title is compared too.
        const juce::Rectangle<int> titleArea (226, 169, 200, 36);
        const auto saved = renderText (652, 474, boxColour, "Saved", compiledInFont (30.0f), { 226, 177, 200, 20 },
                                       juce::Justification::centred);
        EXPECT_TRUE (sameRegion (second, titleArea, saved, titleArea.getPosition()));
        // Shows that the comparison can tell the two titles apart; without this the check above
        // would prove little.
        EXPECT_FALSE (sameRegion (first, titleArea, saved, titleArea.getPosition()));
    }

    TEST (MessageOverlay, ClicksOnTheDimmedAreaDoNotReachBeneath)
    {
        Ondari_ErrorGUI overlay;
        DesktopStage stage (overlay, 652, 474);
        overlay.setVisible (true);

        stage.click ({ 20, 20 });
        stage.click ({ 140, 300 });
        EXPECT_EQ (stage.clicksBeneath, 0);
        EXPECT_TRUE (overlay.isVisible());

        stage.click (findButton (overlay, "OK")->getBounds().getCentre());
        EXPECT_FALSE (overlay.isVisible());
        // The same point now reaches the button beneath, which shows that the earlier count of 0
        // was the overlay's doing and not a stage that counts nothing.
        stage.click ({ 20, 20 });
        EXPECT_EQ (stage.clicksBeneath, 1);
    }
}
