#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

// The plug-in window's look: filmstrip knobs, borderless text buttons with a hover fill, transparent combo
// boxes with a chevron, light-blue popup rows and bold control texts. Owned by the editor and set on its
// window, so every child without a look-and-feel of its own draws through it.
class Ondari_LookAndFeelGeneral : public juce::LookAndFeel_V4
{
public:
    Ondari_LookAndFeelGeneral();
    ~Ondari_LookAndFeelGeneral() override;

    void drawButtonBackground (juce::Graphics&, juce::Button&, const juce::Colour& backgroundColour,
                               bool shouldDrawButtonAsHighlighted, bool shouldDrawButtonAsDown) override;
    juce::Font getTextButtonFont (juce::TextButton&, int buttonHeight) override;

    void drawPopupMenuBackground (juce::Graphics&, int width, int height) override;
    void drawPopupMenuItem (juce::Graphics&, const juce::Rectangle<int>& area,
                            bool isSeparator, bool isActive, bool isHighlighted, bool isTicked, bool hasSubMenu,
                            const juce::String& text, const juce::String& shortcutKeyText,
                            const juce::Drawable* icon, const juce::Colour* textColour) override;

    void drawComboBox (juce::Graphics&, int width, int height, bool isButtonDown,
                       int buttonX, int buttonY, int buttonW, int buttonH, juce::ComboBox&) override;

    juce::Font getLabelFont (juce::Label&) override;

    void drawRotarySlider (juce::Graphics&, int x, int y, int width, int height, float sliderPosProportional,
                           float rotaryStartAngle, float rotaryEndAngle, juce::Slider&) override;

    // The row and combo-box routines that the dialog and menu look-and-feels share with this one.
    static juce::Rectangle<int> popupRowTextArea (const juce::Rectangle<int>& area);
    static void drawPopupRow (juce::Graphics&, const juce::Rectangle<int>& area, int fillHeight,
                              juce::Colour fill, juce::Colour textColour, const juce::String& text);
    static void drawChevronComboBox (juce::Graphics&, int width, int height, juce::ComboBox&);
    static juce::Font boldControlFont (float height);

private:
    juce::Image knobFilmstrip;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Ondari_LookAndFeelGeneral)
};
