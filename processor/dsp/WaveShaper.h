#pragma once

#include <juce_dsp/juce_dsp.h>

// The distortion curves of types 1 to 3, with one smoothed drive shared by every channel it serves.
class WaveShaper
{
public:
    WaveShaper() = default;

    void process (float amount, int type, juce::dsp::AudioBlock<float> block, int channel) noexcept;
    void processSine (float amount, juce::dsp::AudioBlock<float> block, int channel) noexcept;
};
