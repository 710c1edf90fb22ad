#include "editor/look/Ondari_LookAndFeel_Second.h"

#include "editor/Style.h"
#include "editor/look/Ondari_LookAndFeelGeneral.h"

namespace
{
    const juce::Colour lightBlue { (juce::uint32) 0xFF0DABFC };
    const juce::Colour navy      { (juce::uint32) 0xFF074474 };
    const juce::Colour darkBlue  { (juce::uint32) 0xFF005DA3 };
}

Ondari_LookAndFeel_Second::Ondari_LookAndFeel_Second()
{
    setColour (juce::ComboBox::outlineColourId, lightBlue);
    setColour (juce::ComboBox::arrowColourId, lightBlue);
    setColour (juce::ComboBox::buttonColourId, lightBlue);
    setColour (juce::ComboBox::textColourId, lightBlue);
    setColour (juce::ComboBox::backgroundColourId, lightBlue);
    setColour (juce::ComboBox::focusedOutlineColourId, colourLightBlue80);
    setColour (juce::TextButton::buttonColourId, juce::Colour ((juce::uint32) 0xFF82FCFD));
    setColour (juce::TextButton::textColourOnId, juce::Colour ((juce::uint32) 0xFF000000));
    setColour (juce::TextButton::textColourOffId, juce::Colour ((juce::uint32) 0xFF000000));
}

Ondari_LookAndFeel_Second::~Ondari_LookAndFeel_Second() = default;

void Ondari_LookAndFeel_Second::drawPopupMenuBackground (juce::Graphics& g, int width, int height)
{
    g.fillAll (findColour (juce::PopupMenu::backgroundColourId));
    g.setColour (darkBlue);
    g.drawRect (juce::Rectangle<float> (0.0f, 0.0f, (float) width, (float) height), 1.0f);
}

void Ondari_LookAndFeel_Second::drawPopupMenuItem (juce::Graphics& g, const juce::Rectangle<int>& area,
                                                   bool, bool, bool isHighlighted, bool isTicked, bool,
                                                   const juce::String& text, const juce::String&,
                                                   const juce::Drawable*, const juce::Colour*)
{
    // Full-height rows: the preset list reads as one navy column.
    Ondari_LookAndFeelGeneral::drawPopupRow (g, area, area.getHeight(),
                                             isHighlighted ? colourNavy60 : navy,
                                             isTicked ? lightBlue : colourLightBlue40,
                                             text);
}

void Ondari_LookAndFeel_Second::drawComboBox (juce::Graphics& g, int width, int height, bool,
                                              int, int, int, int, juce::ComboBox& box)
{
    Ondari_LookAndFeelGeneral::drawChevronComboBox (g, width, height, box);
}

juce::Font Ondari_LookAndFeel_Second::getLabelFont (juce::Label& label)
{
    return Ondari_LookAndFeelGeneral::boldControlFont (juce::jmin (14.0f, 0.8f * (float) label.getHeight()));
}
