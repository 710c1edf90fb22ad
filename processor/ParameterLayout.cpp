/*
 * Defines the plug-in's host parameters, each with its ID, displayed name, range or choice list,
 * and default. Three small helpers build the float, choice and switch kinds, and
 * createParameterLayout lists them in order and hands them over as one layout. Presets and host
 * state keep each value normalised to 0 to 1 under its ID, so changing a range or a choice list
 * changes what existing saves mean.
 */
#include "processor/OndariAudioProcessor.h"
#include "processor/ParameterIds.h"

namespace
{
    // The range is linear and snaps to steps of 0.01. For volumen, the default 0 in -60 to 24
    // normalises to 60 / 84, about 0.714.
    std::unique_ptr<juce::RangedAudioParameter> makeFloat (const char* id, const char* name,
                                                           float minimum, float maximum, float defaultValue)
    {
        return std::make_unique<juce::AudioParameterFloat> (juce::ParameterID { id, 0 }, name,
                                                            juce::NormalisableRange<float> (minimum, maximum, 0.01f),
                                                            defaultValue);
    }

    // The normalised value is the index divided by the last index, so adding a choice shifts saved
    // ones: index 4 of six is stored as 0.8, which in a list of seven reads as 4.8 and rounds to
    // 5.
    std::unique_ptr<juce::RangedAudioParameter> makeChoice (const char* id, const char* name,
                                                            const juce::StringArray& choices, int defaultIndex)
    {
        return std::make_unique<juce::AudioParameterChoice> (juce::ParameterID { id, 0 }, name, choices,
                                                             defaultIndex);
    }

    std::unique_ptr<juce::RangedAudioParameter> makeSwitch (const char* id, const char* name, bool defaultValue)
    {
        return std::make_unique<juce::AudioParameterBool> (juce::ParameterID { id, 0 }, name, defaultValue);
    }
}

juce::AudioProcessorValueTreeState::ParameterLayout OndariAudioProcessor::createParameterLayout()
{
    namespace id = ParameterIds;

    std::vector<std::unique_ptr<juce::RangedAudioParameter>> parameters;
    parameters.push_back (makeFloat (id::volumen, "Volumen", -60.0f, 24.0f, 0.0f));
    parameters.push_back (makeFloat (id::distorsion, "Distorsion", 0.0f, 100.0f, 25.0f));
    parameters.push_back (makeFloat (id::velocidad, "Velocidad", 0.1f, 20.0f, 2.0f));
    parameters.push_back (makeFloat (id::drywet, "DryWet", 0.0f, 100.0f, 50.0f));
    // The accented names are UTF-8 bytes, so they need CharPointer_UTF8; a plain literal is taken
    // as ASCII.
    parameters.push_back (makeChoice (id::tipodistorsion, "TipoDistorsion",
                                      { juce::String (juce::CharPointer_UTF8 ("Met\xc3\xa1lica")),
                                        juce::String (juce::CharPointer_UTF8 ("Desgaste anal\xc3\xb3gico")),
                                        "Saturado",
                                        "Cambio de juego" }, 0));
    parameters.push_back (makeChoice (id::tipolfo, "TipoLFO",
                                      { "Sinusoidal", "Cuadrada", "Diente de Sierra", "Triangular", "Rayado",
                                        "No tan loco" }, 0));
    parameters.push_back (makeSwitch (id::lfoboton, "LFOBoton", true));
    parameters.push_back (makeSwitch (id::distorsionBoton, "DistorsionBoton", true));
    parameters.push_back (makeSwitch (id::oversampling, "Oversampling", false));
    parameters.push_back (makeSwitch (id::skin, "Skin", false));
    parameters.push_back (makeChoice (id::size, "Size", { "70%", "100%", "130%", "150%", "200%" }, 1));

    // The layout moves the pointers out of the vector and takes ownership of the parameters.
    return { parameters.begin(), parameters.end() };
}
