#pragma once

// Smoothed dry/wet mix of one channel, owned by the processor (one per input channel). The processed share
// starts at 0 and glides toward the target; it is never reset.
class DryWetMixer
{
public:
    DryWetMixer() = default;

    // processed and output may be the same array.
    void process (const float* processed, float* output, const float* dry, int numSamples, float mixPercent) noexcept;

    float getSmoothedMix() const noexcept { return smoothedMix; }

private:
    float smoothedMix = 0.0f;
};
