#include "processor/dsp/Oversampler.h"

void Oversampler::prepare (double /*sampleRate*/, int samplesPerBlock, float numChannels)
{
    // Factor 2 is the framework's exponent: two cascaded 2x stages, 4x in all.
    oversampling = std::make_unique<juce::dsp::Oversampling<float>> (static_cast<size_t> (numChannels), 2,
                                                                     juce::dsp::Oversampling<float>::filterHalfBandFIREquiripple,
                                                                     true, false);
    oversampling->reset();
    oversampling->initProcessing (static_cast<size_t> (samplesPerBlock));
}

juce::dsp::AudioBlock<float> Oversampler::processUp (juce::dsp::ProcessContextReplacing<float> context) noexcept
{
    return oversampling->processSamplesUp (context.getInputBlock());
}

void Oversampler::processDown (juce::dsp::ProcessContextReplacing<float> context) noexcept
{
    oversampling->processSamplesDown (context.getOutputBlock());
}
