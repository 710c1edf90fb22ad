/*
 * Supplies the drawing for dialog buttons and preset lists by two routes. The constructor fills
 * the colour table, from which the framework's own button drawing takes its fill and text colours.
 * The overrides hand popup rows, combo boxes and label fonts to static routines of
 * Ondari_LookAndFeelGeneral, so a change to those routines shows up here as well.
 */
#include "editor/look/Ondari_LookAndFeel_Second.h"

#include "editor/Style.h"
#include "editor/look/Ondari_LookAndFeelGeneral.h"

Ondari_LookAndFeel_Second::Ondari_LookAndFeel_Second()
{
    setColour (juce::ComboBox::outlineColourId, colourLightBlue);
    setColour (juce::ComboBox::arrowColourId, colourLightBlue);
    setColour (juce::ComboBox::buttonColourId, colourLightBlue);
    setColour (juce::ComboBox::textColourId, colourLightBlue);
    // Same colour as the text: the framework's own drawComboBox would fill the box with it and
    // hide the text, so the override below has to stay.
    setColour (juce::ComboBox::backgroundColourId, colourLightBlue);
    setColour (juce::ComboBox::focusedOutlineColourId, colourLightBlue80);
    setColour (juce::TextButton::buttonColourId, colourPaleCyan);
    setColour (juce::TextButton::textColourOnId, juce::Colour ((juce::uint32) 0xFF000000));
    setColour (juce::TextButton::textColourOffId, juce::Colour ((juce::uint32) 0xFF000000));
}

Ondari_LookAndFeel_Second::~Ondari_LookAndFeel_Second() = default;

void Ondari_LookAndFeel_Second::drawPopupMenuBackground (juce::Graphics& g, int width, int height)
{
    // The constructor sets no popup background, so this colour comes from the framework's default
    // scheme.
    g.fillAll (findColour (juce::PopupMenu::backgroundColourId));
    g.setColour (colourDarkBlue);
    g.drawRect (juce::Rectangle<float> (0.0f, 0.0f, (float) width, (float) height), 1.0f);
}

// Highlight picks the fill and tick picks the text colour independently, so a row can show both at
// once. The unnamed arguments have no effect: a disabled row looks like an enabled one.
void Ondari_LookAndFeel_Second::drawPopupMenuItem (juce::Graphics& g, const juce::Rectangle<int>& area,
                                                   bool, bool, bool isHighlighted, bool isTicked, bool,
                                                   const juce::String& text, const juce::String&,
                                                   const juce::Drawable*, const juce::Colour*)
{
    // Full-height rows: the preset list reads as one colourNavy column.
    Ondari_LookAndFeelGeneral::drawPopupRow (g, area, area.getHeight(),
                                             isHighlighted ? colourNavy60 : colourNavy,
                                             isTicked ? colourLightBlue : colourLightBlue40,
                                             text);
}

void Ondari_LookAndFeel_Second::drawComboBox (juce::Graphics& g, int width, int height, bool,
                                              int, int, int, int, juce::ComboBox& box)
{
    Ondari_LookAndFeelGeneral::drawChevronComboBox (g, width, height, box);
}

juce::Font Ondari_LookAndFeel_Second::getLabelFont (juce::Label& label)
{
    // Four fifths of the label's height, capped at 14: a 15 px label gets 12, a 20 px one would
    // get 16 and is held at 14.
    return Ondari_LookAndFeelGeneral::boldControlFont (juce::jmin (14.0f, 0.8f * (float) label.getHeight()));
}
