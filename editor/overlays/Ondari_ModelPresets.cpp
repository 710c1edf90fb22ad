/*
 * Collects a preset name and records which button closed the dialog. buttonClicked is the only
 * writer of the typed name and the status; the getters expose them afterwards, so they describe
 * the last press, not what is in the field now. Saving and checking the name are left to the
 * caller.
 */
#include "editor/overlays/Ondari_ModelPresets.h"

#include "editor/Style.h"
#include "editor/overlays/OverlayScheme.h"
#include "processor/OndariAudioProcessor.h"

Ondari_ModelPresets::Ondari_ModelPresets (OndariAudioProcessor& p)
    : processor (&p)
{
    // Calls resized at once, which gives the children their bounds before they are added.
    setSize (652, 474);

    okButton.setLookAndFeel (&dialogLookAndFeel);
    cancelButton.setLookAndFeel (&dialogLookAndFeel);
    OverlayScheme::setUpButton (*this, okButton, "OK", false, *this);
    OverlayScheme::setUpButton (*this, cancelButton, "Cancel", false, *this);

    nameField.setMultiLine (false);
    // Applies to text entered from now on, which covers everything since the field is still empty.
    nameField.setFont (font20);
    // The inherited look gives text fields a text colour equal to their background.
    nameField.applyColourToAllText (OverlayScheme::textColour);
    addAndMakeVisible (nameField);
}

Ondari_ModelPresets::~Ondari_ModelPresets()
{
    // The look-and-feel member dies before the buttons that draw with it.
    setLookAndFeel (nullptr);
    okButton.setLookAndFeel (nullptr);
    cancelButton.setLookAndFeel (nullptr);
}

juce::String Ondari_ModelPresets::getTypedName() const { return typedName; }

// Converted on each call; the stored name keeps the case the user typed.
juce::String Ondari_ModelPresets::getTypedNameLowerCase() const { return typedName.toLowerCase(); }

juce::String Ondari_ModelPresets::getStatus() const { return status; }

void Ondari_ModelPresets::paint (juce::Graphics& g)
{
    const auto halfWidth = getWidth() / 2;
    const auto halfHeight = getHeight() / 2;

    // Leaves the text colour selected for the prompt below.
    OverlayScheme::paintGround (g, { halfWidth - 200, halfHeight - 125, 400, 250 });
    g.setFont (font20);

    // Read at every paint: the dialog does not listen to the language.
    if (! processor->isEnglish())
        g.drawText ("Nombra tu preset",
                    juce::Rectangle<int> (halfWidth - 100, halfHeight - 80, 200, 20).toFloat(),
                    juce::Justification::centred, true);
    else
        g.drawText ("Name your preset",
                    juce::Rectangle<int> (halfWidth - 100, halfHeight - 100, 200, 20).toFloat(),
                    juce::Justification::centred, true);
}

void Ondari_ModelPresets::resized()
{
    const auto halfWidth = getWidth() / 2;
    const auto halfHeight = getHeight() / 2;

    nameField.setBounds (halfWidth - 100, halfHeight - 30, 200, 30);
    // The buttons span -90 to -10 and 15 to 95 around the centre, leaving a 25 px gap.
    okButton.setBounds (halfWidth - 90, halfHeight + 40, 80, 40);
    cancelButton.setBounds (halfWidth + 15, halfHeight + 40, 80, 40);
}

void Ondari_ModelPresets::buttonClicked (juce::Button* button)
{
    if (button == &cancelButton)
    {
        setVisible (false);
        status = "cancel";
        nameField.clear();
    }
    else if (button == &okButton)
    {
        // The name must be copied before the field is cleared, and name and status are stored
        // before hiding, so code that reacts to the hiding reads the new values. An empty field is
        // accepted too and gives an empty name with "okey".
        typedName = nameField.getText();
        status = "okey";
        setVisible (false);
        nameField.clear();
    }
}
