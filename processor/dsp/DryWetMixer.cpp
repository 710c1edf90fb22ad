#include "processor/dsp/DryWetMixer.h"
#include "processor/dsp/Smoothing.h"

void DryWetMixer::process (const float* processed, float* output, const float* dry, int numSamples,
                           float mixPercent) noexcept
{
    const float target = mixPercent / 100.0f;

    // Kept in a local: output may alias the member for all the compiler knows.
    float mix = smoothedMix;
    int i = 0;

    for (; i < numSamples; ++i)
    {
        const float next = smoothingStep (mix, target);

        // A step that changes nothing changes nothing ever after: the rest of the block has a constant share.
        if (next == mix)
            break;

        mix = next;
        output[i] = (1.0f - mix) * dry[i] + mix * processed[i];
    }

    const float dryShare = 1.0f - mix;
    for (; i < numSamples; ++i)
        output[i] = dryShare * dry[i] + mix * processed[i];

    smoothedMix = mix;
}
