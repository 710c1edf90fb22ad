/*
 * Draws the editor's controls: knobs from a filmstrip image, combo boxes as a bare chevron, popup
 * rows as flat fills and text buttons as a hover fill. The constructor fetches the filmstrip and
 * registers colours, which are looked up again by id at drawing time. The framework's callbacks
 * reduce their arguments to plain values, such as a fill height or a font height, and hand them to
 * shared helpers for rows, chevrons and bold fonts.
 */
#include "editor/look/Ondari_LookAndFeelGeneral.h"

#include "editor/Style.h"

#include <BinaryData.h>

#include <cmath>

Ondari_LookAndFeelGeneral::Ondari_LookAndFeelGeneral()
{
    // The editor makes its EditorPictures before this object, so the cache normally hands back the
    // strip already decoded.
    knobFilmstrip = juce::ImageCache::getFromMemory (BinaryData::knob_png, BinaryData::knob_pngSize);

    setColour (juce::ComboBox::backgroundColourId, colourDarkBlue);
    setColour (juce::ComboBox::outlineColourId, colourDarkBlue);
    setColour (juce::ComboBox::arrowColourId, colourDarkBlue);
    setColour (juce::ComboBox::textColourId, colourDarkBlue);
    setColour (juce::ComboBox::focusedOutlineColourId, colourLightBlue80);
    setColour (juce::TextButton::buttonColourId, colourTransparent);
    setColour (juce::TextButton::textColourOnId, colourLightBlue);
    setColour (juce::TextButton::textColourOffId, colourLightBlue);
    setColour (juce::TextEditor::backgroundColourId, colourDarkBlue);
    setColour (juce::TextEditor::textColourId, colourDarkBlue);
    setColour (juce::TextEditor::outlineColourId, colourLightBlue);
    setColour (juce::TextEditor::focusedOutlineColourId, colourLightBlue);
    setColour (juce::AlertWindow::backgroundColourId, colourDarkBlue);
    setColour (juce::AlertWindow::textColourId, colourLightBlue);
    setColour (juce::AlertWindow::outlineColourId, colourDarkBlue);
    setColour (juce::ScrollBar::thumbColourId, colourDarkBlue);
    setColour (juce::BubbleComponent::backgroundColourId, colourLightBlue);
    setColour (juce::BubbleComponent::outlineColourId, colourLightBlue);
}

Ondari_LookAndFeelGeneral::~Ondari_LookAndFeelGeneral() = default;

// The colour passed in is ignored, so neither the button's colour ids nor its toggle state affects
// the fill.
void Ondari_LookAndFeelGeneral::drawButtonBackground (juce::Graphics& g, juce::Button& button, const juce::Colour&,
                                                      bool shouldDrawButtonAsHighlighted, bool shouldDrawButtonAsDown)
{
    // A pressed button shows no fill at all, so the press reads as the hover fill going out.
    const auto colour = (! shouldDrawButtonAsDown && shouldDrawButtonAsHighlighted) ? colourLightBlue40
                                                                                     : colourTransparent;
    g.setColour (colour);
    g.fillRoundedRectangle (button.getLocalBounds().toFloat().reduced (1.5f), 6.0f);
}

juce::Font Ondari_LookAndFeelGeneral::getTextButtonFont (juce::TextButton&, int buttonHeight)
{
    // Text grows with the button up to a cap: a height of 30 gives 9, and from about 47 upwards it
    // stays at 14.
    return boldControlFont (juce::jmin (14.0f, 0.3f * (float) buttonHeight));
}

void Ondari_LookAndFeelGeneral::drawPopupMenuBackground (juce::Graphics& g, int width, int height)
{
    // This constructor does not set this colour, so it comes from the base class's defaults.
    g.fillAll (findColour (juce::PopupMenu::backgroundColourId));
    g.setColour (colourLightBlue);
    g.drawRect (juce::Rectangle<float> (0.0f, 0.0f, (float) width, (float) height), 1.0f);
}

// The unnamed arguments have no effect: separator, active and submenu flags, shortcut text, icon
// and text colour. A ticked row differs only in its text, opaque instead of 60%.
void Ondari_LookAndFeelGeneral::drawPopupMenuItem (juce::Graphics& g, const juce::Rectangle<int>& area,
                                                   bool, bool, bool isHighlighted, bool isTicked, bool,
                                                   const juce::String& text, const juce::String&,
                                                   const juce::Drawable*, const juce::Colour*)
{
    // One row short of the area: the window's background shows as a line between the rows.
    drawPopupRow (g, area, area.getHeight() - 1,
                  isHighlighted ? colourLightBlue80 : colourLightBlue,
                  isTicked ? colourDarkBlue : colourDarkBlue60,
                  text);
}

// The button rectangle and pressed state are ignored; the chevron is placed from the box's width
// alone.
void Ondari_LookAndFeelGeneral::drawComboBox (juce::Graphics& g, int width, int height, bool,
                                              int, int, int, int, juce::ComboBox& box)
{
    drawChevronComboBox (g, width, height, box);
}

juce::Font Ondari_LookAndFeelGeneral::getLabelFont (juce::Label& label)
{
    // A label 10 high gets 8; the cap of 14 is reached at 17.5.
    return boldControlFont (juce::jmin (14.0f, 0.8f * (float) label.getHeight()));
}

void Ondari_LookAndFeelGeneral::drawRotarySlider (juce::Graphics& g, int x, int y, int width, int height,
                                                  float sliderPosProportional, float, float, juce::Slider&)
{
    // Also guards the division below: an invalid image has width 0.
    if (! knobFilmstrip.isValid())
        return;

    // Frames are squares stacked downwards, so the strip's width is also the height of one frame.
    const auto frameSide = knobFilmstrip.getWidth();
    // With 31 frames, a position of 0.01 gives ceil (0.3) = 1 and 1.0 gives 30, the last frame.
    // The position must stay within 0 to 1 or the source square leaves the strip.
    const auto frames = knobFilmstrip.getHeight() / frameSide;

    // Rounding up: only the exact minimum shows the empty frame, any turn at all lights the first segment.
    const auto frame = (int) std::ceil ((float) (frames - 1) * sliderPosProportional);

    // Fits the largest centred square into the bounds: 60 by 40 at the origin gives radius 20,
    // left 10, top 0 and side 40.
    const auto radius = (float) juce::jmin ((double) width * 0.5, (double) height * 0.5);
    const auto centreX = (float) x + (float) width * 0.5f;
    const auto centreY = (float) y + (float) height * 0.5f;

    const auto left = (int) (centreX - radius);
    const auto top = (int) (centreY - radius);
    const auto side = (int) (2.0f * radius);

    // The final false draws the strip's own colours instead of using its alpha as a mask for the
    // current brush.
    g.drawImage (knobFilmstrip, left, top, side, side, 0, frame * frameSide, frameSide, frameSide, false);
}

// A row 120 wide at x 0 gets text from 10 to 120; jmax keeps the width from going negative in rows
// narrower than the margin.
juce::Rectangle<int> Ondari_LookAndFeelGeneral::popupRowTextArea (const juce::Rectangle<int>& area)
{
    // The framework hands each row its own local area, so absolute 10 and 1 are the row's inner margins.
    return { 10, 1, juce::jmax (0, area.getX() + area.getWidth() - 10), area.getHeight() };
}

// The fill height is separate from the area so that a caller can leave a gap below the fill while
// the text is still placed by the full row.
void Ondari_LookAndFeelGeneral::drawPopupRow (juce::Graphics& g, const juce::Rectangle<int>& area, int fillHeight,
                                              juce::Colour fill, juce::Colour textColour, const juce::String& text)
{
    g.setColour (fill);
    g.fillRect (area.getX(), area.getY(), area.getWidth(), fillHeight);

    g.setColour (textColour);
    g.setFont (font14);
    // One line at most: long text is squeezed to the framework's default limit, which the 0
    // selects, before it is shortened.
    g.drawFittedText (text, popupRowTextArea (area), juce::Justification::left, 1, 0.0f);
}

void Ondari_LookAndFeelGeneral::drawChevronComboBox (juce::Graphics& g, int width, int height, juce::ComboBox& box)
{
    // At width 100 and height 24 this is 70, and the chevron runs through (73, 10), (80, 15) and
    // (87, 10).
    const auto a = width - 30;

    // The box paints nothing visible: the panel's artwork is its frame.
    g.setColour (colourTransparent);
    g.fillRoundedRectangle (0.0f, 0.0f, (float) width, (float) height, 3.0f);

    juce::Path chevron;
    chevron.startNewSubPath ((float) (a + 3), (float) ((height / 2) - 2));
    chevron.lineTo ((float) (a + 10), (float) height * 0.5f + 3.0f);
    chevron.lineTo ((float) (a + 17), (float) height * 0.5f - 2.0f);

    // The lookup goes through the box, so a colour set on one box wins over this look-and-feel's.
    // withAlpha replaces that colour's own alpha.
    g.setColour (box.findColour (juce::ComboBox::arrowColourId).withAlpha (box.isEnabled() ? 0.9f : 0.2f));
    g.strokePath (chevron, juce::PathStrokeType (2.0f));
}

// Built anew on each call because the height follows the control, unlike the fixed sizes of the
// style fonts.
juce::Font Ondari_LookAndFeelGeneral::boldControlFont (float height)
{
    // "font1" is a family nobody provides: the platform's lookup picks the face.
    return juce::Font ("font1", height, juce::Font::bold);
}
