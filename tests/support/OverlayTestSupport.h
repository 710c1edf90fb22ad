#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>

class OndariAudioProcessor;

// Helpers for the overlay tests: rendering a component over an opaque backdrop, looking at the pixels it
// drew, pumping the message loop and sending it mouse and key events the way a window does.
namespace OverlayTestSupport
{
    inline const juce::Colour boxColour { 0xFF11305F };
    inline const juce::Colour textColour { 0xFF82FCFD };

    // The compiled-in typeface at a height, made here rather than taken from the style header's constants so
    // that a test binary does not pull the style's static fonts in ahead of JUCE's own statics.
    juce::Font compiledInFont (float height);

    // The component with its children, composited over an opaque colour (as it lands over the editor).
    juce::Image renderOver (juce::Component& component, juce::Colour backdrop);

    // Draws text on its own, on an opaque ground of the given size: what a row of an overlay should show.
    juce::Image renderText (int width, int height, juce::Colour ground, const juce::String& text,
                            const juce::Font& font, juce::Rectangle<int> row, juce::Justification justification);

    // The smallest rectangle in area holding every pixel that differs from ground by more than tolerance
    // in some channel (empty when there is none).
    juce::Rectangle<int> inkBounds (const juce::Image& image, juce::Rectangle<int> area, juce::Colour ground,
                                    int tolerance = 24);

    // The smallest rectangle holding every pixel of exactly this colour.
    juce::Rectangle<int> boundsOfColour (const juce::Image& image, juce::Colour colour);

    // Whether area of a equals the area of b of the same size whose top-left is at originInB.
    bool sameRegion (const juce::Image& a, juce::Rectangle<int> area, const juce::Image& b,
                     juce::Point<int> originInB);

    void pumpMessages (int milliseconds);

    // Sets "skin" as a host does: false for Spanish, true for English.
    void setEnglish (OndariAudioProcessor& processor, bool english);

    // The first child button (searched recursively) showing this text.
    juce::Button* findButton (juce::Component& parent, const juce::String& text);

    template <typename ComponentType>
    ComponentType* findChild (juce::Component& parent)
    {
        for (auto* child : parent.getChildren())
        {
            if (auto* found = dynamic_cast<ComponentType*> (child))
                return found;

            if (auto* found = findChild<ComponentType> (*child))
                return found;
        }

        return nullptr;
    }

    // A window on the desktop filled by one button, with an overlay laid over it: a click that gets
    // through the overlay clicks the button.
    class DesktopStage : public juce::Component
    {
    public:
        DesktopStage (juce::Component& overlay, int width, int height);
        ~DesktopStage() override;

        // A press and release at a position in the stage, sent through the window as the system sends them.
        void click (juce::Point<int> position);

        juce::TextButton buttonBeneath;
        int clicksBeneath = 0;

    private:
        juce::Component& overlay;
    };
}
