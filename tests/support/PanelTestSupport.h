#pragma once

#include "processor/OndariAudioProcessor.h"
#include "processor/ParameterIds.h"

#include <gtest/gtest.h>
#include <juce_gui_basics/juce_gui_basics.h>

// Helpers for the tests of the control panels and the preset bar.
namespace PanelTestSupport
{
    // A fresh processor for a panel under test, with the ways a host changes parameters and a pump for the
    // message loop, so that attachments and asynchronous list notifications run as they do in a host.
    class PanelFixture : public ::testing::Test
    {
    public:
        // Runs the message loop, delivering pending asynchronous updates.
        static void pump (int milliseconds = 40);

    protected:
        void SetUp() override;
        void TearDown() override;

        // A host change on the message thread, as automation or a state restore delivers it there.
        void setFromHost (const char* id, float plainValue);
        // A host change on another thread, as automation arrives on the audio thread; the loop is then pumped.
        void setFromAudioThread (const char* id, float plainValue);

        // The tree's atomic raw value, which the audio thread reads.
        float rawValue (const char* id) const;
        // The parameter object's own plain value, which the host sees.
        float parameterValue (const char* id) const;

        std::unique_ptr<OndariAudioProcessor> processor;
    };

    // Puts a panel on the desktop and feeds it mouse events through its window peer, the way the window system
    // does, so hit testing, clicks, double-clicks and drags run the framework's own paths.
    class PanelMouse
    {
    public:
        explicit PanelMouse (juce::Component& panelToDrive);
        ~PanelMouse();

        void moveOver (juce::Component& target);
        void click (juce::Component& target, juce::ModifierKeys keyModifiers = {});
        // Clicks the target at a point of its own coordinates.
        void clickAt (juce::Component& target, juce::Point<float> localPoint);
        void doubleClick (juce::Component& target);
        // Presses in the middle of the target and moves by the given offset, keeping the button held.
        void press (juce::Component& target);
        void dragBy (juce::Point<float> offset);
        void release();
        void leave();

    private:
        void send (juce::Point<float> panelPoint, juce::ModifierKeys modifiers);
        juce::Point<float> centreOf (juce::Component& target) const;

        juce::Component& panel;
        juce::Point<float> position;
    };

    // The panel's child at a stacking position, when it has the expected type.
    template <typename ComponentType>
    ComponentType* childAt (juce::Component& parent, int index)
    {
        return dynamic_cast<ComponentType*> (parent.getChildComponent (index));
    }

    // A compiled-in picture as the image cache gives it; equal images share their pixel data.
    juce::Image cachedImage (const char* data, int dataSize);
}
