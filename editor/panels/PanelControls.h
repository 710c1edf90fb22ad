#pragma once

#include <juce_audio_processors/juce_audio_processors.h>
#include <juce_gui_basics/juce_gui_basics.h>

#include <memory>

// The control set-ups that the general, LFO and distortion panels share, so that every knob, switch, arrow and
// list of the three panels is made and bound the same way. Each call runs in the owning panel's constructor.
namespace PanelControls
{
    using SliderAttachment   = juce::AudioProcessorValueTreeState::SliderAttachment;
    using ButtonAttachment   = juce::AudioProcessorValueTreeState::ButtonAttachment;
    using ComboBoxAttachment = juce::AudioProcessorValueTreeState::ComboBoxAttachment;

    // A compiled-in picture through the image cache: every panel showing it shares one decoded image.
    juce::Image loadImage (const char* data, int dataSize);

    // A filmstrip knob with a value bubble (never a text box), bound to a parameter that gives it range,
    // step and double-click default.
    void setUpKnob (juce::Component& panel,
                    juce::Slider& knob,
                    const juce::String& suffix,
                    juce::AudioProcessorValueTreeState& tree,
                    const juce::String& parameterId,
                    std::unique_ptr<SliderAttachment>& attachment);

    // An image button that flips a bool parameter: the on picture while on or held, the off picture otherwise.
    void setUpSwitch (juce::Component& panel,
                      juce::ImageButton& button,
                      const juce::Image& offImage,
                      const juce::Image& onImage,
                      juce::AudioProcessorValueTreeState& tree,
                      const juce::String& parameterId,
                      std::unique_ptr<ButtonAttachment>& attachment);

    // A stepping arrow: no toggle and no attachment; the listener (the panel) does the stepping.
    void setUpArrow (juce::Component& panel,
                     juce::ImageButton& arrow,
                     const juce::Image& image,
                     juce::Button::Listener& listener);

    // A choice list with ids 1, 2, 3 ... (choice index + 1). A listener given here is added before the
    // attachment, so the attachment hears of a user's pick first and has set the parameter by the time the
    // listener runs.
    void setUpList (juce::Component& panel,
                    juce::ComboBox& list,
                    const juce::StringArray& itemTexts,
                    juce::ComboBox::Listener* listener,
                    juce::AudioProcessorValueTreeState& tree,
                    const juce::String& parameterId,
                    std::unique_ptr<ComboBoxAttachment>& attachment);

    // The single-precision layout rule: dimension x percent / 100, plus an offset, truncated toward zero.
    int scaled (int dimension, float percent, float offset = 0.0f) noexcept;
}
