#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

// The hamburger menus' look: a navy window with light-blue rows, dark text and a chevron on the rows that
// open a sub-menu. Owned by the editor, which sets it on both menus.
class quelto_LookAndFeelMenu : public juce::LookAndFeel_V4
{
public:
    quelto_LookAndFeelMenu();
    ~quelto_LookAndFeelMenu() override;

    void drawPopupMenuItem (juce::Graphics&, const juce::Rectangle<int>& area,
                            bool isSeparator, bool isActive, bool isHighlighted, bool isTicked, bool hasSubMenu,
                            const juce::String& text, const juce::String& shortcutKeyText,
                            const juce::Drawable* icon, const juce::Colour* textColour) override;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (quelto_LookAndFeelMenu)
};
