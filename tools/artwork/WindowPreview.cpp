/*
 * Paints a still picture of the window from ready-made images. render asks WindowLayout for the
 * control bounds at the requested size, lays down the background and draws the controls over it,
 * so the order of the calls decides what covers what. Images are stretched into their bounds,
 * knobs take one frame from a strip, and list and button texts are drawn with fonts that shrink
 * with the control.
 */
#include "WindowPreview.h"

#include "WindowLayout.h"

#include <cmath>

namespace WindowPreview
{
    namespace
    {
        // Fills the bounds exactly, ignoring the image's own proportions.
        void drawScaled (juce::Graphics& g, const juce::Image& image, juce::Rectangle<int> bounds)
        {
            g.drawImage (image, bounds.toFloat(), juce::RectanglePlacement::stretchToFit);
        }

        void drawKnob (juce::Graphics& g, const juce::Image& strip, juce::Rectangle<int> bounds, float position)
        {
            // The strip is a column of square frames, so its width is the frame side and height /
            // width the frame count. position must lie in 0 to 1 to stay inside the strip; in
            // between it rounds up, so 64 frames at 0.25 give ceil (15.75) = 16.
            const auto side = strip.getWidth();
            const auto frames = strip.getHeight() / side;
            const auto frame = (int) std::ceil ((float) (frames - 1) * position);
            g.drawImage (strip, bounds.getX(), bounds.getY(), bounds.getWidth(), bounds.getWidth(), 0, frame * side, side, side, false);
        }

        void drawList (juce::Graphics& g, juce::Rectangle<int> bounds, const juce::String& text, juce::Colour colour)
        {
            // The last 30 pixels are kept for the chevron, and the text gets the rest. The chevron
            // is built relative to the list and moved into place when stroked.
            const auto a = bounds.getWidth() - 30;
            const auto h = bounds.getHeight();
            juce::Path chevron;
            chevron.startNewSubPath ((float) (a + 3), (float) ((h / 2) - 2));
            chevron.lineTo ((float) (a + 10), (float) h * 0.5f + 3.0f);
            chevron.lineTo ((float) (a + 17), (float) h * 0.5f - 2.0f);
            g.setColour (colour.withAlpha (0.9f));
            g.strokePath (chevron, juce::PathStrokeType (2.0f), juce::AffineTransform::translation (bounds.getPosition().toFloat()));

            g.setColour (colour);
            // The font is 14 high at most and shrinks in low lists: a height of 18 gives 0.8 × 16
            // = 12.8.
            g.setFont (juce::Font ("font1", juce::jmin (14.0f, 0.8f * (float) (h - 2)), juce::Font::bold));
            g.drawFittedText (text, bounds.getX() + 1, bounds.getY() + 1, a - 1, h - 2, juce::Justification::centred, 1, 0.9f);
        }

        void drawButtonText (juce::Graphics& g, juce::Rectangle<int> bounds, const juce::String& text)
        {
            g.setColour (juce::Colour (0xFF0DABFC));
            g.setFont (juce::Font ("font1", juce::jmin (14.0f, 0.3f * (float) bounds.getHeight()), juce::Font::bold));
            // Two lines are allowed, so a longer label such as "Guardar Como" can wrap in a narrow
            // button.
            g.drawFittedText (text, bounds.reduced (4, 2), juce::Justification::centred, 2);
        }
    }

    // english selects only the three button texts; the caller has to supply the background in the
    // matching language.
    juce::Image render (const Pictures& pictures, int width, int height, bool english)
    {
        const WindowLayout layout (width, height);
        juce::Image image (juce::Image::RGB, width, height, true);
        juce::Graphics g (image);

        drawScaled (g, pictures.background, { 0, 0, width, height });

        drawScaled (g, pictures.wave, layout.wavePicture);
        drawKnob (g, pictures.knobStrip, layout.speedKnob, 1.9f / 19.9f);
        drawList (g, layout.shapeList, "Sinusoidal", juce::Colour (0xFF005DA3));
        drawScaled (g, pictures.on, layout.lfoButton);
        drawScaled (g, pictures.right, layout.nextShapeButton);
        drawScaled (g, pictures.left, layout.previousShapeButton);

        drawKnob (g, pictures.knobStrip, layout.amountKnob, 0.25f);
        // The bytes are UTF-8, and a juce::String made from a plain char pointer expects ASCII,
        // hence the explicit wrapper.
        drawList (g, layout.typeList, juce::CharPointer_UTF8 ("Met\xc3\xa1lica"), juce::Colour (0xFF005DA3));
        drawScaled (g, pictures.on, layout.distortionButton);
        drawScaled (g, pictures.right, layout.nextTypeButton);
        drawScaled (g, pictures.left, layout.previousTypeButton);

        drawKnob (g, pictures.knobStrip, layout.dryWetKnob, 0.5f);
        drawKnob (g, pictures.knobStrip, layout.volumeKnob, 60.0f / 84.0f);
        drawScaled (g, pictures.overOff, layout.oversamplingButton);

        {
            // Restores the clip region, colour and font at the end of the block, so the menu
            // button is drawn with the earlier state.
            juce::Graphics::ScopedSaveState state (g);
            g.reduceClipRegion (0, 0, width, height);
            drawList (g, layout.presetList, "Init", juce::Colour (0xFF0DABFC));
            drawButtonText (g, layout.newButton, english ? "NEW" : "Nuevo");
            drawButtonText (g, layout.saveButton, english ? "SAVE" : "Guardar");
            drawButtonText (g, layout.saveAsButton, english ? "SAVE AS" : "Guardar Como");
        }

        drawScaled (g, pictures.menu, layout.menuButton);
        return image;
    }
}
