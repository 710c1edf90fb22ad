/*
 * Draws the rows of popup menus whose window is a single navy surface. The constructor sets the
 * window colours, which the framework uses for background and edge, while drawPopupMenuItem picks
 * row colours itself, has the shared routine paint fill and text, then adds a chevron where a
 * sub-menu follows.
 */
#include "editor/look/quelto_LookAndFeelMenu.h"

#include "editor/Style.h"
#include "editor/look/Ondari_LookAndFeelGeneral.h"

namespace
{
    const juce::Colour menuNavy   { (juce::uint32) 0xFF1A4473 };
}

quelto_LookAndFeelMenu::quelto_LookAndFeelMenu()
{
    // The framework outlines the window in the text colour: navy too, so the edge disappears.
    setColour (juce::PopupMenu::backgroundColourId, menuNavy);
    // Rows are unaffected by these text colours, since drawPopupMenuItem passes its own.
    setColour (juce::PopupMenu::textColourId, menuNavy);
    setColour (juce::PopupMenu::headerTextColourId, menuNavy);
    setColour (juce::PopupMenu::highlightedTextColourId, menuNavy);
}

quelto_LookAndFeelMenu::~quelto_LookAndFeelMenu() = default;

void quelto_LookAndFeelMenu::drawPopupMenuItem (juce::Graphics& g, const juce::Rectangle<int>& area,
                                                bool, bool, bool isHighlighted, bool isTicked, bool hasSubMenu,
                                                const juce::String& text, const juce::String&,
                                                const juce::Drawable*, const juce::Colour*)
{
    // The fill is one pixel shorter than the row, leaving a thin line of the navy window between
    // neighbours.
    Ondari_LookAndFeelGeneral::drawPopupRow (g, area, area.getHeight() - 1,
                                             isHighlighted ? colourLightBlue80 : colourLightBlue,
                                             isTicked ? colourNavy60 : colourNavy,
                                             text);

    g.setColour (colourNavy);

    if (! hasSubMenu)
        return;

    // The chevron scales with the menu font: an ascent of 15 gives a height of 9 and a width of
    // 5.4, inside a 9 px strip cut from the right of the text area.
    const auto arrowH = 0.6f * getPopupMenuFont().getAscent();
    auto textArea = Ondari_LookAndFeelGeneral::popupRowTextArea (area);
    const auto x = (float) textArea.removeFromRight ((int) arrowH).getX();
    // Uses the height without area.getY(), which works because the framework passes each row in
    // its own coordinates, starting at 0. A 24 px row gives 13.
    const auto cy = (float) (1 + area.getHeight() / 2);

    juce::Path chevron;
    chevron.startNewSubPath (x, cy - 0.5f * arrowH);
    chevron.lineTo (x + 0.6f * arrowH, cy);
    chevron.lineTo (x, cy + 0.5f * arrowH);

    g.strokePath (chevron, juce::PathStrokeType (2.0f));
}
