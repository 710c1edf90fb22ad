/*
 * Shared painting and button set-up for the overlays, so that they look and behave alike.
 */
#include "editor/overlays/OverlayScheme.h"

namespace OverlayScheme
{
    void paintGround (juce::Graphics& g, juce::Rectangle<int> box)
    {
        // Alpha 0x80 is 128 of 255, so about half of the editor's brightness shows through.
        g.fillAll (juce::Colours::black.withAlpha ((juce::uint8) 0x80));

        g.setColour (boxColour);
        g.fillRect (box);

        g.setColour (textColour);
    }

    void setUpButton (juce::Component& overlay, juce::Button& button, const juce::String& text,
                      bool clickingTogglesState, juce::Button::Listener& listener)
    {
        button.setClickingTogglesState (clickingTogglesState);
        button.setButtonText (text);
        button.setMouseCursor (juce::MouseCursor::PointingHandCursor);
        // The button keeps only a pointer, so the listener must outlive it or be removed first.
        button.addListener (&listener);
        overlay.addAndMakeVisible (button);
    }
}
