#include "editor/overlays/Ondari_InfoPlugin.h"

#include "editor/Style.h"
#include "editor/overlays/OverlayScheme.h"
#include "processor/OndariAudioProcessor.h"

Ondari_InfoPlugin::Ondari_InfoPlugin (OndariAudioProcessor& p)
    : processor (&p)
{
    // The editor's look draws both toggle states alike; every click still reaches buttonClicked.
    OverlayScheme::setUpButton (*this, closeButton, "x", true, *this);

    addAndMakeVisible (helpText);
    viewport.setViewedComponent (&helpText, false);
    addAndMakeVisible (viewport);
}

Ondari_InfoPlugin::~Ondari_InfoPlugin()
{
    setLookAndFeel (nullptr);
}

void Ondari_InfoPlugin::paint (juce::Graphics& g)
{
    const auto halfWidth = getWidth() / 2;
    const auto halfHeight = getHeight() / 2;

    OverlayScheme::paintGround (g, { halfWidth - 200, halfHeight - 125, 400, 250 });
    g.setFont (font20);
    g.drawText ("Quelto", juce::Rectangle<int> (halfWidth - 100, halfHeight - 110, 200, 20).toFloat(),
                juce::Justification::centred, true);
    g.drawLine ((float) (halfWidth - 190), (float) (halfHeight - 80),
                (float) (halfWidth + 190), (float) (halfHeight - 80), 1.0f);

    // Read at every paint: the overlay does not listen to the language. The children paint after this,
    // so the text follows the language in the same paint.
    helpText.english = processor->isEnglish();
}

void Ondari_InfoPlugin::resized()
{
    const auto halfWidth = getWidth() / 2;
    const auto halfHeight = getHeight() / 2;

    closeButton.setBounds (halfWidth + 165, halfHeight - 122, 30, 30);
    viewport.setBounds (halfWidth - 190, halfHeight - 70, 380, 180);
    helpText.setBounds (0, 0, 370, 350);
}

void Ondari_InfoPlugin::buttonClicked (juce::Button* button)
{
    if (button == &closeButton)
        setVisible (false);
}
