/*
 * Checks the credits overlay by laying it out, rendering it over white and comparing regions of
 * the image with text and pictures the tests draw themselves. The parameterised part pins children
 * and painted parts at two window sizes. The rest works on one 652 x 474 overlay, whose fixture
 * finds the viewport and the list inside it, and changes the language, the scroll position or the
 * visibility. An image keeps what was painted when it was taken, so such a change has to come
 * before the render that should show it.
 */
#include "editor/overlays/Ondari_Credits.h"

#include "processor/OndariAudioProcessor.h"
#include "tests/support/OverlayTestSupport.h"

#include <BinaryData.h>
#include <gtest/gtest.h>

using namespace OverlayTestSupport;

namespace
{
    // Positions are fixed offsets from the truncated halves of the width and height. At 652 x 474
    // the halves are 326 and 237, so the 400 x 250 box starts at 326 - 200 = 126 and 237 - 125 =
    // 112; at 979 wide the half is 489, which gives 289.
    struct CreditsPlacement
    {
        int width, height;
        juce::Rectangle<int> box, titleRow, close, picture, viewport;
        int ruleY, ruleLeft, ruleRight;
        // Both rows reach out of the box: at 652 wide the version row starts at 71, left of the
        // box at 126, and the maker row ends at 301 + 250 = 551, past the box's right edge at 526.
        juce::Rectangle<int> versionRow, makerRow;
    };

    // GoogleTest finds this by the argument's type and names a failing case by its size instead of
    // dumping its bytes.
    void PrintTo (const CreditsPlacement& placement, std::ostream* os)
    {
        *os << placement.width << " x " << placement.height;
    }

    class CreditsOverlayPlacement : public ::testing::TestWithParam<CreditsPlacement>
    {
    protected:
        OndariAudioProcessor processor;
        Ondari_Credits overlay { processor };
    };

    TEST_P (CreditsOverlayPlacement, LaysOutAndPaintsFromItsOwnHalves)
    {
        const auto& expected = GetParam();
        overlay.setBounds (0, 0, expected.width, expected.height);
        overlay.setVisible (true);

        auto* close = findButton (overlay, "x");
        auto* picture = findChild<juce::ImageComponent> (overlay);
        auto* viewport = findChild<juce::Viewport> (overlay);
        ASSERT_TRUE (close != nullptr && picture != nullptr && viewport != nullptr);
        EXPECT_EQ (close->getBounds(), expected.close);
        EXPECT_EQ (picture->getBounds(), expected.picture);
        EXPECT_EQ (viewport->getBounds(), expected.viewport);
        ASSERT_NE (viewport->getViewedComponent(), nullptr);
        EXPECT_EQ (viewport->getViewedComponent()->getBounds(), juce::Rectangle<int> (0, 0, 370, 210));

        const auto image = renderOver (overlay, juce::Colours::white);
        EXPECT_EQ (boundsOfColour (image, boxColour), expected.box);
        EXPECT_NEAR (image.getPixelAt (2, 2).getRed(), 127, 2);

        const auto titleArea = expected.titleRow.expanded (0, 4);
        const auto title = renderText (expected.width, expected.height, boxColour, juce::String::fromUTF8 ("Créditos"),
                                       compiledInFont (20.0f), expected.titleRow, juce::Justification::centred);
        EXPECT_TRUE (sameRegion (image, titleArea, title, titleArea.getPosition()));

        // The one-pixel rule straddles its row, between the box's inner margins.
        const auto rule = inkBounds (image, { expected.box.getX(), expected.ruleY - 5, 400, 9 }, boxColour, 40);
        EXPECT_EQ (rule.getX(), expected.ruleLeft);
        EXPECT_NEAR (rule.getRight(), expected.ruleRight, 1);
        // A one-pixel line centred on y 327 half covers rows 326 and 327, so its ink starts at
        // 326, is 2 px high and has its centre at exactly 327. The float conversion keeps a
        // half-pixel error from being rounded away.
        EXPECT_FLOAT_EQ (rule.toFloat().getCentreY(), (float) expected.ruleY);

        // The version row starts left of the box; its centred text lands inside.
        const auto versionArea = expected.versionRow.expanded (0, 4).getIntersection (expected.box);
        const auto version = renderText (expected.width, expected.height, boxColour, "Version: 2.1.0",
                                         compiledInFont (14.0f),
                                         expected.versionRow, juce::Justification::centred);
        EXPECT_TRUE (sameRegion (image, versionArea, version, versionArea.getPosition()));
        EXPECT_FALSE (inkBounds (image, versionArea, boxColour).isEmpty());

        // Only the place of the maker's text is pinned, not its wording: there must be ink, inside
        // the row and centred on it, at 301 + 125 = 426 for the smaller size.
        const auto makerInk = inkBounds (image, expected.makerRow.expanded (0, 4).getIntersection (expected.box),
                                         boxColour);
        EXPECT_FALSE (makerInk.isEmpty());
        EXPECT_TRUE (expected.makerRow.expanded (0, 2).contains (makerInk));
        EXPECT_NEAR (makerInk.getCentreX(), expected.makerRow.getCentreX(), 2);
    }

    INSTANTIATE_TEST_SUITE_P (
        Sizes, CreditsOverlayPlacement,
        ::testing::Values (
            CreditsPlacement { 652, 474, { 126, 112, 400, 250 }, { 226, 122, 200, 20 }, { 491, 115, 30, 30 },
                               { 136, 147, 380, 50 }, { 136, 207, 380, 110 }, 327, 136, 516,
                               { 71, 337, 200, 20 }, { 301, 337, 250, 20 } },
            CreditsPlacement { 979, 712, { 289, 231, 400, 250 }, { 389, 241, 200, 20 }, { 654, 234, 30, 30 },
                               { 299, 266, 380, 50 }, { 299, 326, 380, 110 }, 446, 299, 679,
                               { 234, 456, 200, 20 }, { 464, 456, 250, 20 } }));

    class CreditsOverlay : public ::testing::Test
    {
    protected:
        void SetUp() override
        {
            overlay.setBounds (0, 0, 652, 474);
            overlay.setVisible (true);
            viewport = findChild<juce::Viewport> (overlay);
            list = findChild<Ondari_Info> (overlay);
            // A fatal failure in SetUp keeps the test body from running, so the tests use both
            // pointers without checking them again.
            ASSERT_TRUE (viewport != nullptr && list != nullptr);
        }

        // A row of the list, in the overlay's coordinates at the list's current scroll position.
        juce::Rectangle<int> rowInOverlay (int y) const
        {
            // The conversion includes the scroll offset: with the viewport at (136, 207), row 10
            // lands at (146, 217) unscrolled, and row 170 lands at y 277 once the list is scrolled
            // by 100.
            return overlay.getLocalArea (list, juce::Rectangle<int> (10, y, 200, 20));
        }

        // Reads the live scroll position, so the image must have been rendered at the scroll still
        // in force. The wanted heading is laid out over 370 px, while only the 200 px of the row
        // are compared.
        bool showsHeading (const juce::Image& image, const juce::String& text, int y) const
        {
            const auto row = rowInOverlay (y);
            const auto wanted = renderText (652, 474, boxColour, text, compiledInFont (20.0f), row.withWidth (370),
                                            juce::Justification::left);
            return sameRegion (image, row, wanted, row.getPosition());
        }

        OndariAudioProcessor processor;
        Ondari_Credits overlay { processor };
        juce::Viewport* viewport = nullptr;
        Ondari_Info* list = nullptr;
    };

    TEST_F (CreditsOverlay, TitleAndHeadingsFollowTheLanguageAtTheNextPaint)
    {
        setEnglish (processor, false);
        const auto spanish = renderOver (overlay, juce::Colours::white);
        setEnglish (processor, true);
        const auto english = renderOver (overlay, juce::Colours::white);

        const juce::Rectangle<int> titleRow (226, 122, 200, 20);
        const auto credits = renderText (652, 474, boxColour, "Credits", compiledInFont (20.0f), titleRow,
                                         juce::Justification::centred);
        EXPECT_TRUE (sameRegion (english, titleRow.expanded (0, 4), credits, titleRow.expanded (0, 4).getPosition()));

        EXPECT_TRUE (showsHeading (spanish, "Desarrollo", 10));
        EXPECT_TRUE (showsHeading (english, "Development", 10));

        // The version, the maker and the names read the same in both languages.
        const juce::Rectangle<int> bottomRows (126, 330, 400, 32);
        EXPECT_TRUE (sameRegion (spanish, bottomRows, english, bottomRows.getPosition()));
        const auto names = rowInOverlay (30).withHeight (120).withWidth (360);
        EXPECT_TRUE (sameRegion (spanish, names, english, names.getPosition()));

        for (auto y = 30; y <= 130; y += 20)
            EXPECT_FALSE (inkBounds (spanish, rowInOverlay (y).withWidth (360), boxColour).isEmpty()) << "row " << y;
    }

    TEST_F (CreditsOverlay, SecondHeadingAndItsRowNeedScrolling)
    {
        setEnglish (processor, false);
        EXPECT_GT (rowInOverlay (170).getY(), viewport->getBounds().getBottom());

        // The list is 210 px high in a viewport of 110, so 100 is the furthest it scrolls. Row 170
        // then moves from y 377, below the viewport's end at 317, up to 277.
        viewport->setViewPosition (0, 100);
        const auto scrolled = renderOver (overlay, juce::Colours::white);
        EXPECT_TRUE (showsHeading (scrolled, juce::String::fromUTF8 ("Diseño"), 170));
        EXPECT_FALSE (inkBounds (scrolled, rowInOverlay (190).withWidth (360), boxColour).isEmpty());

        setEnglish (processor, true);
        EXPECT_TRUE (showsHeading (renderOver (overlay, juce::Colours::white), "Design", 170));
    }

    TEST_F (CreditsOverlay, WordmarkFillsItsPictureKeepingItsProportions)
    {
        auto* picture = findChild<juce::ImageComponent> (overlay);
        ASSERT_NE (picture, nullptr);
        const auto area = picture->getBounds();
        const auto image = renderOver (overlay, juce::Colours::white);

        const auto wordmark = juce::ImageCache::getFromMemory (BinaryData::back_png, BinaryData::back_pngSize);
        // The scaling worked out below rests on this size: 312 * 380 / 820 is about 145 px of
        // scaled height, of which the picture shows 50.
        ASSERT_EQ (wordmark.getBounds(), juce::Rectangle<int> (0, 0, 820, 312));

        // The middle band of the picture, scaled by 380/820 and centred, cut at the picture's edges.
        juce::Image wanted (juce::Image::ARGB, 652, 474, true);
        {
            juce::Graphics g (wanted);
            g.fillAll (boxColour);
            // fillDestination overflows the area in height, so without this clip the wanted image
            // would carry the wordmark above and below the picture.
            g.reduceClipRegion (area);
            g.drawImage (wordmark, area.toFloat(), juce::RectanglePlacement::fillDestination);
        }

        EXPECT_TRUE (sameRegion (image, area, wanted, area.getPosition()));
        const auto below = area.withY (area.getBottom()).withHeight (10);
        EXPECT_TRUE (sameRegion (image, below, wanted, below.getPosition()))
            << "nothing of the picture shows below its bounds";
    }

    TEST_F (CreditsOverlay, CloseButtonHidesAndDimmedClicksDoNotReachBeneath)
    {
        DesktopStage stage (overlay, 652, 474);
        overlay.setVisible (true);

        // This point is on the dimmed ground; the next one is inside the box, left of the viewport
        // and off the controls.
        stage.click ({ 20, 20 });
        stage.click ({ 130, 350 });
        EXPECT_EQ (stage.clicksBeneath, 0);
        EXPECT_TRUE (overlay.isVisible());

        stage.click (findButton (overlay, "x")->getBounds().getCentre());
        EXPECT_FALSE (overlay.isVisible());

        overlay.setVisible (true);
        stage.click (findButton (overlay, "x")->getBounds().getCentre());
        EXPECT_FALSE (overlay.isVisible()) << "the toggling close button closes on every click";
    }
}
