#pragma once

#include <juce_audio_basics/juce_audio_basics.h>

// Distortion type 0: three filtered bands of one channel, shaped and added to the signal.
class BandDistortion
{
public:
    BandDistortion() = default;

    void prepareFilters (double sampleRate);
    void prepare (int numChannels, int samplesPerBlock);
    void process (juce::AudioBuffer<float>& buffer, int numSamples, int channel, float amount, bool oversampling) noexcept;
};
