/*
 * Checks the window as a whole: where its children lie and in which order, how it opens, how it
 * takes a zoom, and whether it goes away completely. It opens in Spanish at 652 x 474 and takes
 * over the stored language and zoom a little later. Tests that look at the first stage call
 * openEditor (false) and check before pumping the message loop. Stored values have to be set
 * before the window opens, as an open window does not follow later changes.
 */
#include "tests/support/EditorWindowTestSupport.h"

#include <BinaryData.h>

namespace
{
    // Equality of images means shared pixel data, so these have to come from the same cache as the
    // editor's picture.
    juce::Image spanishBackground()
    {
        return juce::ImageCache::getFromMemory (BinaryData::background_png, BinaryData::background_pngSize);
    }

    juce::Image englishBackground()
    {
        return juce::ImageCache::getFromMemory (BinaryData::background_Ingles_png,
                                                BinaryData::background_Ingles_pngSize);
    }

    // The size parameter's value, counted from 0, and the bounds it must lead to, in the editor's
    // coordinates as x, y, width, height.
    struct LayoutCase
    {
        int sizeChoice;
        juce::Rectangle<int> window, menuButton, lfoPanel, distortionPanel, generalPanel, presetBar;
    };

    void PrintTo (const LayoutCase& c, std::ostream* os) { *os << c.window.toString(); }
}

class EditorWindowTest : public EditorWindowFixture
{
protected:
    void expectTexts (const juce::String& newText, const juce::String& saveText, const juce::String& saveAsText)
    {
        EXPECT_EQ (presetBar().newButton.getButtonText(), newText);
        EXPECT_EQ (presetBar().saveButton.getButtonText(), saveText);
        EXPECT_EQ (presetBar().saveAsButton.getButtonText(), saveAsText);
    }

    // How the window looks before the stored settings reach it, and also what it keeps when the
    // stored ones are the defaults.
    void expectSpanishAt652x474()
    {
        EXPECT_EQ (editor->getWidth(), 652);
        EXPECT_EQ (editor->getHeight(), 474);
        EXPECT_TRUE (shownBackground() == spanishBackground());
        expectTexts ("Nuevo", "Guardar", "Guardar Como");
    }
};

class EditorLayoutTest : public EditorWindowFixture,
                         public ::testing::WithParamInterface<LayoutCase>
{
};

TEST_P (EditorLayoutTest, PlacesEveryChildForTheStoredZoom)
{
    const auto& expected = GetParam();
    makeProcessor();
    setParameter (ParameterIds::size, (float) expected.sizeChoice);
    openEditor();

    EXPECT_EQ (editor->getLocalBounds(), expected.window);
    EXPECT_EQ (child (backgroundChild).getBounds(), expected.window);
    EXPECT_EQ (child (menuButtonChild).getBounds(), expected.menuButton);
    EXPECT_EQ (child (lfoChild).getBounds(), expected.lfoPanel);
    EXPECT_EQ (child (distortionChild).getBounds(), expected.distortionPanel);
    EXPECT_EQ (child (generalChild).getBounds(), expected.generalPanel);
    EXPECT_EQ (child (presetBarChild).getBounds(), expected.presetBar);

    // The overlays cover the whole window, so one left visible at the start would hide the
    // controls.
    for (auto overlay : { namingChild, creditsChild, helpChild, messageChild })
    {
        EXPECT_EQ (child (overlay).getBounds(), expected.window) << "overlay " << overlay;
        EXPECT_FALSE (child (overlay).isVisible()) << "overlay " << overlay;
    }
}

// Bounds are shares of the window cut down to whole pixels, not rounded: the preset bar's height
// is 10.53075% of it, so 474 gives 49.9 and becomes 49, while 332 gives 34.96 and becomes 34.
INSTANTIATE_TEST_SUITE_P (Zooms, EditorLayoutTest, ::testing::Values (
    LayoutCase { 1, { 0, 0, 652, 474 }, { 629, 10, 8, 24 }, { 16, 71, 292, 208 }, { 344, 69, 292, 208 },
                 { 16, 296, 619, 169 }, { 203, 0, 499, 49 } },
    LayoutCase { 0, { 0, 0, 457, 332 }, { 441, 7, 6, 17 }, { 11, 50, 204, 146 }, { 241, 48, 204, 146 },
                 { 11, 207, 434, 118 }, { 138, 0, 350, 34 } }));

TEST_F (EditorWindowTest, ChildrenStandInTheirOrderBackToFront)
{
    openEditor();

    // The other tests reach the parts through these names, so a child added or moved in the editor
    // has to be matched there. JUCE draws later children over earlier ones, which makes the order
    // matter for the overlays.
    ASSERT_EQ (editor->getNumChildComponents(), (int) numChildren);
    EXPECT_NE (dynamic_cast<juce::ImageComponent*> (&child (backgroundChild)), nullptr);
    EXPECT_NE (dynamic_cast<Ondari_LFOGUI*> (&child (lfoChild)), nullptr);
    EXPECT_NE (dynamic_cast<Ondari_DistorGUI*> (&child (distortionChild)), nullptr);
    EXPECT_NE (dynamic_cast<Ondari_GeneralGUI*> (&child (generalChild)), nullptr);
    EXPECT_NE (dynamic_cast<Ondari_PresetsGUI*> (&child (presetBarChild)), nullptr);
    EXPECT_NE (dynamic_cast<juce::ImageButton*> (&child (menuButtonChild)), nullptr);
    EXPECT_NE (dynamic_cast<Ondari_ModelPresets*> (&child (namingChild)), nullptr);
    EXPECT_NE (dynamic_cast<Ondari_Credits*> (&child (creditsChild)), nullptr);
    EXPECT_NE (dynamic_cast<Ondari_InfoPlugin*> (&child (helpChild)), nullptr);
    EXPECT_NE (dynamic_cast<Ondari_ErrorGUI*> (&child (messageChild)), nullptr);

    EXPECT_NE (dynamic_cast<Ondari_LookAndFeelGeneral*> (&editor->getLookAndFeel()), nullptr);
    EXPECT_FALSE (editor->isResizable());
}

TEST_F (EditorWindowTest, OpensInSpanishAt100PercentThenAppliesTheStoredLanguageAndZoom)
{
    makeProcessor();
    setParameter (ParameterIds::size, 3.0f);   // "150%"
    setParameter (ParameterIds::skin, 1.0f);

    openEditor (false);
    // Checked before the message loop runs, while the stored values are already 150% and English:
    // they must not show yet.
    expectSpanishAt652x474();

    pump (100);
    EXPECT_EQ (editor->getWidth(), 979);
    EXPECT_EQ (editor->getHeight(), 712);
    EXPECT_TRUE (shownBackground() == englishBackground());
    expectTexts ("NEW", "SAVE", "SAVE AS");

    // The zoom also reached the panels and the bar.
    EXPECT_EQ (child (generalChild).getWidth(), (int) (979.0f * 94.975494f / 100.0f));
    // Cut down to whole pixels again: 712 * 0.1053075 is 74.98, which gives 74.
    EXPECT_EQ (child (presetBarChild).getHeight(), (int) (712.0f * 10.53075f / 100.0f));
}

// A host's wrapper that holds the window a while before putting it on the screen: the stored language and
// zoom come as it gets there, not before (the size change would reach the host off its own thread) and not
// on a later turn of the message loop (when the host already watches the window's size).
TEST_F (EditorWindowTest, HeldOffTheScreenAppliesTheStoredLanguageAndZoomAsItIsShown)
{
    makeProcessor();
    setParameter (ParameterIds::size, 3.0f);   // "150%"
    setParameter (ParameterIds::skin, 1.0f);

    juce::Component wrapper;
    wrapper.setSize (652, 474);
    // Created by hand instead of through openEditor, so that the test decides when the window
    // reaches the screen.
    editor = dynamic_cast<OndariAudioProcessorEditor*> (processor->createEditorIfNeeded());
    ASSERT_NE (editor, nullptr);
    wrapper.addAndMakeVisible (editor);

    // Gives the message loop time to run while the wrapper is off the desktop; nothing stored may
    // be applied during it.
    pump (50);
    expectSpanishAt652x474();

    // No pump follows, so the settings have to be applied within this very call.
    wrapper.addToDesktop (0);
    EXPECT_EQ (editor->getWidth(), 979);
    EXPECT_EQ (editor->getHeight(), 712);
    EXPECT_TRUE (shownBackground() == englishBackground());
    expectTexts ("NEW", "SAVE", "SAVE AS");

    // The wrapper is a local and goes first, while the pointer to the editor belongs to the
    // fixture. A JUCE parent does not delete its children, so the editor outlives it.
    wrapper.removeChildComponent (editor);
}

TEST_F (EditorWindowTest, LaterChangesOfLanguageAndZoomDoNotMoveTheOpenWindow)
{
    openEditor();
    setParameter (ParameterIds::size, 4.0f);
    setParameter (ParameterIds::skin, 1.0f);
    pump (50);

    expectSpanishAt652x474();
}

TEST_F (EditorWindowTest, SetEditorSizeOutsideTheZoomsKeepsTheSize)
{
    openEditor();

    // Valid zooms run from 1 to 5, one more than the parameter's value; these lie just outside at
    // both ends, and below zero.
    for (auto index : { 0, 6, -1 })
    {
        editor->setEditorSize (index);
        EXPECT_EQ (editor->getLocalBounds(), juce::Rectangle<int> (0, 0, 652, 474)) << index;
    }

    editor->setEditorSize (5);
    EXPECT_EQ (editor->getLocalBounds(), juce::Rectangle<int> (0, 0, 1305, 949));
}

TEST_F (EditorWindowTest, OpeningAndClosingFiftyTimesLeavesNothingBehind)
{
    makeProcessor();
    setParameter (ParameterIds::size, 4.0f);
    setParameter (ParameterIds::skin, 1.0f);
    const auto desktopComponents = juce::Desktop::getInstance().getNumComponents();

    for (int round = 0; round < 50; ++round)
    {
        openEditor (false);
        // The round before ended in English at 200%, so this also shows that a new window takes
        // nothing over from the last one.
        expectSpanishAt652x474();

        pump (20);
        EXPECT_EQ (editor->getWidth(), 1305);
        EXPECT_TRUE (shownBackground() == englishBackground());

        closeEditor();
        // Lets clean-up that was put off to the message loop finish before the count is compared.
        pump (5);

        ASSERT_EQ (processor->getActiveEditor(), nullptr);
        ASSERT_EQ (juce::Desktop::getInstance().getNumComponents(), desktopComponents) << "round " << round;
    }
}
