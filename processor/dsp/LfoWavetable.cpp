#include "processor/dsp/LfoWavetable.h"

void LfoWavetable::prepare (float) {}

void LfoWavetable::process (const float* input, float* output, int, int numSamples, float) noexcept
{
    if (input != output)
        for (int i = 0; i < numSamples; ++i)
            output[i] = input[i];
}
