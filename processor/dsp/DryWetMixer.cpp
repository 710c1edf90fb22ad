#include "processor/dsp/DryWetMixer.h"
#include "processor/dsp/Smoothing.h"

void DryWetMixer::process (const float* processed, float* output, const float* dry, int numSamples,
                           float mixPercent) noexcept
{
    const float target = mixPercent / 100.0f;

    // Kept in a local: output may alias the member for all the compiler knows.
    float mix = smoothedMix;
    const auto blend = [&] (int i, float share) { output[i] = (1.0f - share) * dry[i] + share * processed[i]; };
    const auto settled = glideUntilSettled (mix, target, numSamples, blend);

    for (int i = settled; i < numSamples; ++i)
        blend (i, mix);

    smoothedMix = mix;
}
