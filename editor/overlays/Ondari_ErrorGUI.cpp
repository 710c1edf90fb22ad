/*
 * Shows a title and a message in a centred box until the button hides it. The setters only store
 * the texts, and paint reads them the next time the component is drawn. Everything is placed from
 * the centre, so box and button stay aligned at any size.
 */
#include "editor/overlays/Ondari_ErrorGUI.h"

#include "editor/Style.h"
#include "editor/overlays/OverlayScheme.h"

Ondari_ErrorGUI::Ondari_ErrorGUI()
{
    setSize (652, 474);

    okButton.setLookAndFeel (&dialogLookAndFeel);
    OverlayScheme::setUpButton (*this, okButton, "OK", false, *this);
}

Ondari_ErrorGUI::~Ondari_ErrorGUI()
{
    // The look-and-feel member dies before the button that draws with it.
    okButton.setLookAndFeel (nullptr);
}

void Ondari_ErrorGUI::setTitle (juce::String newTitle) { title = std::move (newTitle); }

void Ondari_ErrorGUI::setMessage (juce::String newMessage) { message = std::move (newMessage); }

void Ondari_ErrorGUI::paint (juce::Graphics& g)
{
    const auto halfWidth = getWidth() / 2;
    const auto halfHeight = getHeight() / 2;

    // Also leaves the text colour selected, which is why no colour is set before the texts below.
    OverlayScheme::paintGround (g, { halfWidth - 200, halfHeight - 100, 400, 200 });

    g.setFont (font30);
    // The row is lower than the font: the title is centred on it and overhangs it.
    g.drawText (title, juce::Rectangle<int> (halfWidth - 100, halfHeight - 60, 200, 20).toFloat(),
                juce::Justification::centred, true);

    g.setFont (font20);
    g.drawText (message, juce::Rectangle<int> (halfWidth - 175, halfHeight - 20, 350, 20).toFloat(),
                juce::Justification::centred, true);
}

void Ondari_ErrorGUI::resized()
{
    okButton.setBounds (getWidth() / 2 - 40, getHeight() / 2 + 20, 80, 40);
}

void Ondari_ErrorGUI::buttonClicked (juce::Button* button)
{
    // Only hides: both texts stay stored until the setters replace them.
    if (button == &okButton)
        setVisible (false);
}
