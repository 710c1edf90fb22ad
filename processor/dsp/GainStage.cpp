#include "processor/dsp/GainStage.h"
#include "processor/dsp/Smoothing.h"

#include <juce_audio_basics/juce_audio_basics.h>

#include <cmath>

void GainStage::process (const float* input, float gainDecibels, float* output, int numSamples) noexcept
{
    const float target = std::pow (10.0f, gainDecibels * 0.05f);

    // Kept in a local: output may alias the member for all the compiler knows.
    float gain = smoothedGain;
    const auto settled = glideUntilSettled (gain, target, numSamples,
                                            [&] (int i, float g) { output[i] = g * input[i]; });

    if (settled < numSamples)
        juce::FloatVectorOperations::multiply (output + settled, input + settled, gain, numSamples - settled);

    smoothedGain = gain;
}
