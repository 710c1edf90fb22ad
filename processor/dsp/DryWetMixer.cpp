#include "processor/dsp/DryWetMixer.h"
#include "processor/dsp/Smoothing.h"

void DryWetMixer::process (const float* processed, float* output, const float* dry, int numSamples,
                           float mixPercent) noexcept
{
    const float target = mixPercent / 100.0f;

    for (int i = 0; i < numSamples; ++i)
    {
        smoothedMix = smoothingStep (smoothedMix, target);
        output[i] = (1.0f - smoothedMix) * dry[i] + smoothedMix * processed[i];
    }
}
