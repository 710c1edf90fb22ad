#include "processor/dsp/GainStage.h"
#include "processor/dsp/Smoothing.h"

#include <cmath>

void GainStage::process (const float* input, float gainDecibels, float* output, int numSamples) noexcept
{
    const float target = std::pow (10.0f, gainDecibels * 0.05f);

    for (int i = 0; i < numSamples; ++i)
    {
        smoothedGain = smoothingStep (smoothedGain, target);
        output[i] = smoothedGain * input[i];
    }
}
