/*
 * Makes and binds the panels' controls. Each set-up styles or pictures a control and adds it to
 * its panel; all but the arrow then finish by creating the attachment, which at once brings the
 * control to the parameter's current value. The attachment lands in the caller's pointer, so the
 * panel owns it and must destroy it before the control.
 */
#include "editor/panels/PanelControls.h"

namespace PanelControls
{
    namespace
    {
        // The pictures fill the whole button whatever their proportions, and the whole button area takes
        // clicks, transparent pixels included.
        void setPictures (juce::ImageButton& button, const juce::Image& normalAndOver, const juce::Image& down)
        {
            // Full opacity and a transparent overlay colour leave the pictures untinted, and
            // hovering shows the normal picture.
            button.setImages (false, true, false,
                              normalAndOver, 1.0f, juce::Colour(),
                              normalAndOver, 1.0f, juce::Colour(),
                              down, 1.0f, juce::Colour(),
                              0.0f);
        }
    }

    juce::Image loadImage (const char* data, int dataSize)
    {
        return juce::ImageCache::getFromMemory (data, dataSize);
    }

    void setUpKnob (juce::Component& panel,
                    juce::Slider& knob,
                    const juce::String& suffix,
                    juce::AudioProcessorValueTreeState& tree,
                    const juce::String& parameterId,
                    std::unique_ptr<SliderAttachment>& attachment)
    {
        knob.setSliderStyle (juce::Slider::RotaryHorizontalVerticalDrag);
        knob.setTextBoxStyle (juce::Slider::NoTextBox, false, 50, 20);
        // The value bubble is a child of the panel, so it is clipped at the panel's edges; after a
        // hover it goes away in 2000 ms.
        knob.setPopupDisplayEnabled (true, true, &panel, 2000);
        knob.setTextValueSuffix (suffix);
        panel.addAndMakeVisible (knob);
        attachment = std::make_unique<SliderAttachment> (tree, parameterId, knob);
    }

    void setUpSwitch (juce::Component& panel,
                      juce::ImageButton& button,
                      const juce::Image& offImage,
                      const juce::Image& onImage,
                      juce::AudioProcessorValueTreeState& tree,
                      const juce::String& parameterId,
                      std::unique_ptr<ButtonAttachment>& attachment)
    {
        // The attachment follows the toggle state, so without this a click would never change the
        // parameter.
        button.setClickingTogglesState (true);
        setPictures (button, offImage, onImage);
        panel.addAndMakeVisible (button);
        attachment = std::make_unique<ButtonAttachment> (tree, parameterId, button);
    }

    void setUpArrow (juce::Component& panel,
                     juce::ImageButton& arrow,
                     const juce::Image& image,
                     juce::Button::Listener& listener)
    {
        arrow.addListener (&listener);
        setPictures (arrow, image, image);
        panel.addAndMakeVisible (arrow);
    }

    void setUpList (juce::Component& panel,
                    juce::ComboBox& list,
                    const juce::StringArray& itemTexts,
                    juce::ComboBox::Listener* listener,
                    juce::AudioProcessorValueTreeState& tree,
                    const juce::String& parameterId,
                    std::unique_ptr<ComboBoxAttachment>& attachment)
    {
        // Items go in before the attachment, which finds its entry from the item count, so that
        // count must equal the parameter's choices. With six, choice 2 is 0.4 of the range, and
        // 0.4 x 5 gives index 2, id 3.
        for (int i = 0; i < itemTexts.size(); ++i)
            list.addItem (itemTexts[i], i + 1);

        if (listener != nullptr)
            list.addListener (listener);

        list.setJustificationType (juce::Justification::centred);
        panel.addAndMakeVisible (list);
        // Creating it can already call the listener, so whatever the listener reads must be ready
        // by now.
        attachment = std::make_unique<ComboBoxAttachment> (tree, parameterId, list);
    }

    int scaled (int dimension, float percent, float offset) noexcept
    {
        // The offset is in pixels and is added before the cut: 42 percent of 400 plus 3 gives 171,
        // and 41.039673 percent of 292 gives 119.
        return static_cast<int> ((float) dimension * percent / 100.0f + offset);
    }
}
