#include "editor/overlays/Ondari_Credits.h"

#include "editor/Style.h"
#include "editor/overlays/OverlayScheme.h"
#include "processor/OndariAudioProcessor.h"

#include <BinaryData.h>

Ondari_Credits::Ondari_Credits (OndariAudioProcessor& p)
    : processor (&p)
{
    wordmarkImage = juce::ImageCache::getFromMemory (BinaryData::back_png, BinaryData::back_pngSize);
    // Fills the wide, low picture area keeping the wordmark's proportions: only its middle band shows.
    wordmarkPicture.setImage (wordmarkImage, juce::RectanglePlacement::fillDestination);
    addAndMakeVisible (wordmarkPicture);

    // The editor's look draws both toggle states alike; every click still reaches buttonClicked.
    OverlayScheme::setUpButton (*this, closeButton, "x", true, *this);

    addAndMakeVisible (creditsList);
    viewport.setViewedComponent (&creditsList, false);
    addAndMakeVisible (viewport);
}

Ondari_Credits::~Ondari_Credits()
{
    setLookAndFeel (nullptr);
}

void Ondari_Credits::paint (juce::Graphics& g)
{
    const auto halfWidth = getWidth() / 2;
    const auto halfHeight = getHeight() / 2;

    OverlayScheme::paintGround (g, { halfWidth - 200, halfHeight - 125, 400, 250 });
    g.setFont (font20);

    // Read at every paint: the overlay does not listen to the language.
    const auto english = processor->isEnglish();
    g.drawText (english ? juce::String ("Credits") : juce::String::fromUTF8 ("Créditos"),
                juce::Rectangle<int> (halfWidth - 100, halfHeight - 115, 200, 20).toFloat(),
                juce::Justification::centred, true);

    g.setFont (font14);
    g.drawLine ((float) (halfWidth - 190), (float) (halfHeight + 90),
                (float) (halfWidth + 190), (float) (halfHeight + 90), 1.0f);
    g.drawText ("Version: 2.1.0", juce::Rectangle<int> (halfWidth - 255, halfHeight + 100, 200, 20).toFloat(),
                juce::Justification::centred, true);
    g.drawText (juce::String::fromUTF8 ("© Orvane Sound Labs"),
                juce::Rectangle<int> (halfWidth - 25, halfHeight + 100, 250, 20).toFloat(),
                juce::Justification::centred, true);

    // The children paint after this, so the list follows the language in the same paint.
    creditsList.english = english;
}

void Ondari_Credits::resized()
{
    const auto halfWidth = getWidth() / 2;
    const auto halfHeight = getHeight() / 2;

    closeButton.setBounds (halfWidth + 165, halfHeight - 122, 30, 30);
    wordmarkPicture.setBounds (halfWidth - 190, halfHeight - 90, 380, 50);
    viewport.setBounds (halfWidth - 190, halfHeight - 30, 380, 110);
    creditsList.setBounds (0, 0, 370, 210);
}

void Ondari_Credits::buttonClicked (juce::Button* button)
{
    if (button == &closeButton)
        setVisible (false);
}
