#pragma once

// Smoothed output gain of one channel, owned by the processor (one per input channel). The gain starts at 0
// and glides toward the target from block to block; it is never reset, so a new instance fades in.
class GainStage
{
public:
    GainStage() = default;

    void process (const float* input, float gainDecibels, float* output, int numSamples) noexcept;

    float getSmoothedGain() const noexcept { return smoothedGain; }

private:
    float smoothedGain = 0.0f;
};
