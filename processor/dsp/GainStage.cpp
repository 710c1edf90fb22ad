#include "processor/dsp/GainStage.h"
#include "processor/dsp/Smoothing.h"

#include <juce_audio_basics/juce_audio_basics.h>

#include <cmath>

void GainStage::process (const float* input, float gainDecibels, float* output, int numSamples) noexcept
{
    const float target = std::pow (10.0f, gainDecibels * 0.05f);

    // Kept in a local: output may alias the member for all the compiler knows.
    float gain = smoothedGain;
    int i = 0;

    for (; i < numSamples; ++i)
    {
        const float next = smoothingStep (gain, target);

        // A step that changes nothing changes nothing ever after: the rest of the block has a constant gain.
        if (next == gain)
            break;

        gain = next;
        output[i] = gain * input[i];
    }

    if (i < numSamples)
        juce::FloatVectorOperations::multiply (output + i, input + i, gain, numSamples - i);

    smoothedGain = gain;
}
