#pragma once

#include <juce_dsp/juce_dsp.h>

// Holder of the framework's 4x oversampler (two half-band equiripple FIR stages), owned by the processor and
// by each BandDistortion. Every prepare makes a new framework object, dropping all filter history. The delay
// of the filters is neither reported nor compensated.
class Oversampler
{
public:
    Oversampler() = default;
    ~Oversampler() = default;

    // sampleRate is not used: the half-band filters are defined relative to the rate.
    void prepare (double sampleRate, int samplesPerBlock, float numChannels);

    // The returned block views storage inside the framework object, valid until the next processUp or prepare.
    juce::dsp::AudioBlock<float> processUp (juce::dsp::ProcessContextReplacing<float> context) noexcept;
    void processDown (juce::dsp::ProcessContextReplacing<float> context) noexcept;

    bool isPrepared() const noexcept { return oversampling != nullptr; }
    const juce::dsp::Oversampling<float>* getFrameworkOversampler() const noexcept { return oversampling.get(); }

private:
    std::unique_ptr<juce::dsp::Oversampling<float>> oversampling;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Oversampler)
};
