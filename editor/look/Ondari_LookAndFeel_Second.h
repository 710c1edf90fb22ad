#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

// The dialogs' look: framework buttons in light cyan with black text, a light-blue combo box text and
// chevron, and a navy popup list. Each of the message overlay, the preset bar and the naming dialog owns
// one and sets it on its dialog buttons and preset list.
class Ondari_LookAndFeel_Second : public juce::LookAndFeel_V4
{
public:
    Ondari_LookAndFeel_Second();
    ~Ondari_LookAndFeel_Second() override;

    void drawPopupMenuBackground (juce::Graphics&, int width, int height) override;
    void drawPopupMenuItem (juce::Graphics&, const juce::Rectangle<int>& area,
                            bool isSeparator, bool isActive, bool isHighlighted, bool isTicked, bool hasSubMenu,
                            const juce::String& text, const juce::String& shortcutKeyText,
                            const juce::Drawable* icon, const juce::Colour* textColour) override;

    void drawComboBox (juce::Graphics&, int width, int height, bool isButtonDown,
                       int buttonX, int buttonY, int buttonW, int buttonH, juce::ComboBox&) override;

    juce::Font getLabelFont (juce::Label&) override;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Ondari_LookAndFeel_Second)
};
