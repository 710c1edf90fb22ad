/*
 * Drives a processor and a control panel as a host and a mouse would. PanelFixture owns the
 * processor and changes its parameters from the message thread or from another one, pumping the
 * message loop so that asynchronous listeners catch up. PanelMouse opens a window for a panel and
 * turns each gesture into raw events that all pass through send, which also remembers the
 * pointer's position. Drags and releases continue from that position, so a drag needs a press
 * before it and a release after it.
 */
#include "tests/support/PanelTestSupport.h"

#include <thread>

namespace PanelTestSupport
{

    void PanelFixture::SetUp()
    {
        processor = std::make_unique<OndariAudioProcessor>();
    }

    void PanelFixture::TearDown()
    {
        // Pending messages are delivered while the processor still exists; after the reset their
        // targets could be gone.
        pump (10);
        processor.reset();
    }

    void PanelFixture::pump (int milliseconds)
    {
        juce::MessageManager::getInstance()->runDispatchLoopUntil (milliseconds);
    }

    void PanelFixture::setFromHost (const char* id, float plainValue)
    {
        auto* parameter = processor->parameterTree.getParameter (id);
        ASSERT_NE (parameter, nullptr) << id;
        // The host interface takes values from 0 to 1, so the plain value is mapped through the
        // parameter's own range first.
        parameter->setValueNotifyingHost (parameter->convertTo0to1 (plainValue));
    }

    void PanelFixture::setFromAudioThread (const char* id, float plainValue)
    {
        auto* parameter = processor->parameterTree.getParameter (id);
        ASSERT_NE (parameter, nullptr) << id;
        // The join means the change has been made before the pump starts; the pump then delivers
        // whatever the change left queued for the message thread.
        std::thread ([parameter, plainValue] { parameter->setValueNotifyingHost (parameter->convertTo0to1 (plainValue)); })
            .join();
        pump();
    }

    float PanelFixture::rawValue (const char* id) const
    {
        // The id must exist in the tree, since the pointer is used without a check.
        return processor->parameterTree.getRawParameterValue (id)->load();
    }

    float PanelFixture::parameterValue (const char* id) const
    {
        auto* parameter = processor->parameterTree.getParameter (id);
        return parameter->convertFrom0to1 (parameter->getValue());
    }

    //==============================================================================
    PanelMouse::PanelMouse (juce::Component& panelToDrive)
        : panel (panelToDrive)
    {
        panel.setVisible (true);
        // The panel becomes a window of its own, with no style flags, so its coordinates are those
        // its peer expects.
        panel.addToDesktop (0);
        PanelFixture::pump (20);
    }

    PanelMouse::~PanelMouse()
    {
        // The panel is held by reference and must outlive this object.
        panel.removeFromDesktop();
    }

    void PanelMouse::send (juce::Point<float> panelPoint, juce::ModifierKeys modifiers)
    {
        // Recorded before the event goes out, because dragBy and release take it as their starting
        // point.
        position = panelPoint;

        if (auto* peer = panel.getPeer())
            peer->handleMouseEvent (juce::MouseInputSource::InputSourceType::mouse, panelPoint, modifiers,
                                    juce::MouseInputSource::defaultPressure, juce::MouseInputSource::defaultOrientation,
                                    juce::Time::currentTimeMillis());
        else
            ADD_FAILURE() << "the panel has no window peer";
    }

    juce::Point<float> PanelMouse::centreOf (juce::Component& target) const
    {
        // The centre is found in the target's own coordinates and converted to the panel's, so the
        // target may be nested at any depth.
        return panel.getLocalPoint (&target, target.getLocalBounds().getCentre()).toFloat();
    }

    void PanelMouse::moveOver (juce::Component& target)
    {
        send (centreOf (target), {});
    }

    void PanelMouse::click (juce::Component& target, juce::ModifierKeys keyModifiers)
    {
        // Mouse events take their key modifiers from the framework's record of the keyboard, not from the peer's
        // event, so the keys are held there for the click.
        const auto previousModifiers = juce::ModifierKeys::currentModifiers;
        juce::ModifierKeys::currentModifiers = keyModifiers;

        const auto point = centreOf (target);
        send (point, keyModifiers);
        // Move, press and release at one point; the keys stay in all three events, and the button
        // is added only to the middle one.
        send (point, keyModifiers.withFlags (juce::ModifierKeys::leftButtonModifier));
        send (point, keyModifiers);

        // The record is global, so without this the keys would stay held for later events and
        // tests.
        juce::ModifierKeys::currentModifiers = previousModifiers;
    }

    void PanelMouse::clickAt (juce::Component& target, juce::Point<float> localPoint)
    {
        const auto point = panel.getLocalPoint (&target, localPoint);
        send (point, {});
        send (point, juce::ModifierKeys::leftButtonModifier);
        send (point, {});
    }

    void PanelMouse::doubleClick (juce::Component& target)
    {
        const auto point = centreOf (target);
        send (point, {});

        // Both clicks go out at one point with no pump between them, so they fall close enough in
        // time to count as a double-click.
        for (int i = 0; i < 2; ++i)
        {
            send (point, juce::ModifierKeys::leftButtonModifier);
            send (point, {});
        }
    }

    void PanelMouse::press (juce::Component& target)
    {
        const auto point = centreOf (target);
        send (point, {});
        send (point, juce::ModifierKeys::leftButtonModifier);
    }

    void PanelMouse::dragBy (juce::Point<float> offset)
    {
        // Fixed before the loop because send moves position; offsets from the moving point would
        // add up. An offset of 50 upwards gives steps at 5, 10 and so on to 50.
        const auto start = position;

        // In steps, as a real drag arrives.
        for (int step = 1; step <= 10; ++step)
            send (start + offset * ((float) step / 10.0f), juce::ModifierKeys::leftButtonModifier);
    }

    void PanelMouse::release()
    {
        // Sent at the last position without a button, so it ends a drag where the drag stopped.
        send (position, {});
    }

    void PanelMouse::leave()
    {
        // A point outside the panel, above and to the left, so the pointer no longer lies over any
        // part of it.
        send ({ -50.0f, -50.0f }, {});
    }

    juce::Image cachedImage (const char* data, int dataSize)
    {
        return juce::ImageCache::getFromMemory (data, dataSize);
    }
}
