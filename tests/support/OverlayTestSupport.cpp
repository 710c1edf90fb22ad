/*
 * Gives overlay tests a way to draw, compare and click components. Rendering helpers flatten a
 * component or a line of text onto an opaque ground, and the pixel helpers then locate or compare
 * what was drawn, so expected and actual pictures go through the same kind of image. DesktopStage
 * puts an overlay in a real window above a button that counts its clicks, and sends mouse events
 * through the window's peer. Whatever JUCE delivers asynchronously arrives only while pumpMessages
 * runs, so the stage pumps after opening and after each click.
 */
#include "OverlayTestSupport.h"

#include "processor/OndariAudioProcessor.h"
#include "processor/ParameterIds.h"

#include <BinaryData.h>

#include <cstdlib>

namespace OverlayTestSupport
{
    juce::Font compiledInFont (float height)
    {
        // Created on the first call and shared by later ones; only the height differs between the
        // fonts returned.
        static const auto typeface
            = juce::Typeface::createSystemTypefaceFor (BinaryData::RedHat_ttf, (size_t) BinaryData::RedHat_ttfSize);
        return juce::Font (typeface).withHeight (height);
    }

    juce::Image renderOver (juce::Component& component, juce::Colour backdrop)
    {
        // Taken at scale 1, so one image pixel is one component unit and coordinates in the
        // picture match the component's layout.
        const auto snapshot = component.createComponentSnapshot (component.getLocalBounds(), true, 1.0f);

        juce::Image image (juce::Image::ARGB, component.getWidth(), component.getHeight(), true);
        juce::Graphics g (image);
        // The opaque fill comes first, so translucent parts of the snapshot blend with the
        // backdrop and the result has no transparency left to compare.
        g.fillAll (backdrop);
        g.drawImageAt (snapshot, 0, 0);
        return image;
    }

    juce::Image renderText (int width, int height, juce::Colour ground, const juce::String& text,
                            const juce::Font& font, juce::Rectangle<int> row, juce::Justification justification)
    {
        juce::Image image (juce::Image::ARGB, width, height, true);
        juce::Graphics g (image);
        g.fillAll (ground);
        g.setColour (textColour);
        g.setFont (font);
        // The last argument lets JUCE shorten text that does not fit the row with an ellipsis, so
        // a row that is too narrow changes the picture.
        g.drawText (text, row.toFloat(), justification, true);
        return image;
    }

    juce::Rectangle<int> inkBounds (const juce::Image& image, juce::Rectangle<int> area, juce::Colour ground,
                                    int tolerance)
    {
        juce::Rectangle<int> result;
        // Clipping to the image lets a caller pass an area that hangs over the edge; an area
        // wholly outside yields an empty result.
        area = area.getIntersection (image.getBounds());

        for (auto y = area.getY(); y < area.getBottom(); ++y)
        {
            for (auto x = area.getX(); x < area.getRight(); ++x)
            {
                const auto pixel = image.getPixelAt (x, y);
                // The comparison is strict and ignores alpha: at a tolerance of 24, a channel that
                // differs by 24 still counts as ground and one that differs by 25 as ink.
                const auto differs = std::abs (pixel.getRed() - ground.getRed()) > tolerance
                                  || std::abs (pixel.getGreen() - ground.getGreen()) > tolerance
                                  || std::abs (pixel.getBlue() - ground.getBlue()) > tolerance;

                // The first hit replaces the empty rectangle, because a union with it could
                // stretch the result to the origin. Hits at (9, 3) and (5, 7) give x 5, y 3, width
                // 5, height 5.
                if (differs)
                    result = result.isEmpty() ? juce::Rectangle<int> (x, y, 1, 1)
                                              : result.getUnion ({ x, y, 1, 1 });
            }
        }

        return result;
    }

    // Alpha takes part in the match, so a blended or anti-aliased edge pixel is left out.
    juce::Rectangle<int> boundsOfColour (const juce::Image& image, juce::Colour colour)
    {
        juce::Rectangle<int> result;

        for (auto y = 0; y < image.getHeight(); ++y)
            for (auto x = 0; x < image.getWidth(); ++x)
                if (image.getPixelAt (x, y) == colour)
                    result = result.isEmpty() ? juce::Rectangle<int> (x, y, 1, 1)
                                              : result.getUnion ({ x, y, 1, 1 });

        return result;
    }

    // Stops at the first difference. An empty area counts as equal, so the caller must pass one
    // with a real size.
    bool sameRegion (const juce::Image& a, juce::Rectangle<int> area, const juce::Image& b,
                     juce::Point<int> originInB)
    {
        for (auto y = 0; y < area.getHeight(); ++y)
            for (auto x = 0; x < area.getWidth(); ++x)
                if (a.getPixelAt (area.getX() + x, area.getY() + y)
                    != b.getPixelAt (originInB.x + x, originInB.y + y))
                    return false;

        return true;
    }

    void pumpMessages (int milliseconds)
    {
        juce::MessageManager::getInstance()->runDispatchLoopUntil (milliseconds);
    }

    void setEnglish (OndariAudioProcessor& processor, bool english)
    {
        // The value is normalised, so 1 and 0 are the two ends of the parameter's range.
        processor.parameterTree.getParameter (ParameterIds::skin)->setValueNotifyingHost (english ? 1.0f : 0.0f);
    }

    juce::Button* findButton (juce::Component& parent, const juce::String& text)
    {
        for (auto* child : parent.getChildren())
        {
            auto* button = dynamic_cast<juce::Button*> (child);

            if (button != nullptr && button->getButtonText() == text)
                return button;

            // The search is depth-first: a match nested in an earlier child wins over a later
            // direct child. Visibility is not checked, so a hidden button can be returned.
            if (auto* found = findButton (*child, text))
                return found;
        }

        return nullptr;
    }

    DesktopStage::DesktopStage (juce::Component& overlayToShow, int width, int height)
        : overlay (overlayToShow)
    {
        buttonBeneath.onClick = [this] { ++clicksBeneath; };
        addAndMakeVisible (buttonBeneath);
        // Added after the button, so it lies in front, and with its visibility unchanged, so a
        // hidden overlay stays hidden until the test shows it.
        addChildComponent (overlay);
        setSize (width, height);
        buttonBeneath.setBounds (getLocalBounds());
        overlay.setBounds (getLocalBounds());

        addToDesktop (juce::ComponentPeer::windowIsTemporary);
        setVisible (true);
        toFront (true);
        // Lets the window system's opening messages arrive before the test sends any clicks.
        pumpMessages (100);
    }

    DesktopStage::~DesktopStage()
    {
        // The overlay belongs to the caller and must outlive the stage, which only detaches it
        // here.
        removeChildComponent (&overlay);
        removeFromDesktop();
    }

    void DesktopStage::click (juce::Point<int> position)
    {
        auto* peer = getPeer();
        const auto where = position.toFloat();
        const auto time = juce::Time::currentTimeMillis();
        const auto type = juce::MouseInputSource::InputSourceType::mouse;
        const auto pressure = juce::MouseInputSource::defaultPressure;
        const auto orientation = juce::MouseInputSource::defaultOrientation;

        // A move without buttons comes first, so the component under the pointer is entered before
        // the press. The release repeats the position, which makes the pair a click rather than a
        // drag, and the rising times keep the events in order.
        peer->handleMouseEvent (type, where, {}, pressure, orientation, time);
        peer->handleMouseEvent (type, where, juce::ModifierKeys::leftButtonModifier, pressure, orientation, time + 1);
        peer->handleMouseEvent (type, where, {}, pressure, orientation, time + 2);
        pumpMessages (50);
    }
}
