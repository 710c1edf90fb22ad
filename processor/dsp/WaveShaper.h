#pragma once

#include <juce_dsp/juce_dsp.h>

// The single-curve distortion types 1 to 3, and the band distortion's wide-band sine curve. The processor
// owns one, shared by every channel; each BandDistortion owns one for its wide band. The smoothed drive is
// never reset, so it runs on from channel to channel and from block to block.
class WaveShaper
{
public:
    WaveShaper() = default;

    // amount is the raw distortion percent; type is 1, 2 or 3.
    void process (float amount, int type, juce::dsp::AudioBlock<float> block, int channel) noexcept;
    void processSine (float amount, juce::dsp::AudioBlock<float> block, int channel) noexcept;

    float getSmoothedDrive() const noexcept { return smoothedDrive; }
    int getHoldLength() const noexcept { return holdLength; }

private:
    static constexpr int curveRunLength = 64;

    void processCurve (float target, float* samples, int numSamples) noexcept;
    void processPieces (float target, float* samples, int numSamples) noexcept;
    void processHold (float target, float* samples, int numSamples) noexcept;

    float smoothedDrive = 0.0f;
    float firstThreshold = 0.25f;
    float secondThreshold = 0.5f;
    float thirdThreshold = 0.75f;
    int holdLength = 0;
};
