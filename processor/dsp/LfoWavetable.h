#pragma once

// Amplitude modulation of one channel by one of six wavetable shapes.
class LfoWavetable
{
public:
    LfoWavetable() = default;

    void prepare (float sampleRate);
    // input and output may be the same array.
    void process (const float* input, float* output, int shape, int numSamples, float rate) noexcept;
};
