#include "processor/dsp/LfoWavetable.h"

#include <cmath>

namespace
{
    constexpr int windowTable = LfoWavetable::numShapes;

    // The constants are the shapes' own, a little off the multiples of pi; the tables depend on them.
    constexpr double twoPi = 6.283184;
    constexpr double pi = 3.141592;
}

void LfoWavetable::prepare (float newSampleRate)
{
    tableSize = 512.0;
    sampleRate = static_cast<double> (newSampleRate);

    for (auto& table : tables)
        table.clear();

    for (int i = 0; static_cast<double> (i) < tableSize; ++i)
    {
        const double t = static_cast<double> (i) / 512.0;
        const float tf = static_cast<float> (t);

        tables[0].add (static_cast<float> (std::sin (t * twoPi)));
        tables[1].add (squareEntry (t));
        tables[2].add (static_cast<float> (static_cast<double> (2.0f * tf) - 1.0));

        if (t <= 0.25)
            tables[3].add (4.0f * tf);
        else if (t <= 0.75)
            tables[3].add (static_cast<float> (2.0 - 4.0 * t));
        else
            tables[3].add (static_cast<float> (static_cast<double> (4.0f * tf) - 4.0));

        tables[4].add (static_cast<float> (std::cos (std::sin (pi * t) / std::cos (pi * t))));

        // Single precision throughout; x3 grows with the index, not with t.
        const auto x1 = static_cast<float> (t * 6.283184052);
        const auto x2 = static_cast<float> (t * 12.566368);
        const auto x3 = static_cast<float> (static_cast<double> (i) * 6.283184052);
        const auto cosX1 = std::cos (x1);
        tables[5].add (((std::sin (std::sin (cosX1) + x3) * std::sin (x2)) + std::sin (cosX1 * x3))
                       + (std::tan (std::sin (x2)) * std::sin (x1)));

        tables[windowTable].add (windowEntry (t));
    }
}

float LfoWavetable::squareEntry (double t) noexcept
{
    // The first 35 odd harmonics, without the 4/pi factor; the running sum is rounded to float at each step.
    float sum = 0.0f;

    for (int j = 0; j < 35; ++j)
    {
        const int multiplier = 2 + 4 * j;
        const int divisor = 1 + 2 * j;
        sum = static_cast<float> (static_cast<double> (sum) + std::sin ((multiplier * pi) * t) * (1.0 / divisor));
    }

    return sum;
}

float LfoWavetable::windowEntry (double t) const noexcept
{
    const auto w = static_cast<double> (windowWidth);

    if (t < w / 2.0)
        return static_cast<float> ((std::cos ((twoPi / w) * (t - w / 2.0)) + 1.0) * 0.5);

    if (t < 1.0 - w / 2.0)
        return 1.0f;

    return static_cast<float> ((std::cos ((twoPi / w) * ((t - 1.0) + w / 2.0)) + 1.0) * 0.5);
}

double LfoWavetable::wrapPhase (double phaseToWrap, double size) noexcept
{
    // The same value as fmod: below twice the size one subtraction is exact, and it keeps the per-sample
    // chain short.
    if (phaseToWrap >= 0.0 && phaseToWrap < 2.0 * size)
        return phaseToWrap >= size ? phaseToWrap - size : phaseToWrap;

    return std::fmod (phaseToWrap, size);
}

void LfoWavetable::process (const float* input, float* output, int shape, int numSamples, float rate) noexcept
{
    phaseIncrement = (static_cast<double> (rate) * tableSize) / sampleRate;

    if (numSamples <= 0)
        return;

    shape = juce::jlimit (0, numShapes - 1, shape);
    const auto* wave = tables[(size_t) shape].getRawDataPointer();
    const auto* window = tables[windowTable].getRawDataPointer();
    const double scale = shape == 4 ? 0.6 : (shape == 5 ? 0.2 : 1.0);

    auto zeros = consecutiveZeros;

    for (int k = 0; k < numSamples; ++k)
    {
        const auto x = input[k];

        if (x == 0.0f)
        {
            output[k] = x;

            // The count stops at the limit, so hours of silence cannot overflow it.
            if (zeros < silenceLength)
                ++zeros;

            // Digital silence restarts the cycle, so a signal after silence fades in from the window's start;
            // a shorter run of zeros is part of the signal and moves the phase on.
            if (zeros == silenceLength)
                phase = 0.0;
            else
                phase = wrapPhase (phaseIncrement + phase, tableSize);

            continue;
        }

        zeros = 0;
        const auto n = static_cast<int> (phase);
        const auto modulated = static_cast<double> (window[n] * wave[n]) * static_cast<double> (x);
        output[k] = static_cast<float> (modulated * scale);
        phase = wrapPhase (phaseIncrement + phase, tableSize);
    }

    consecutiveZeros = zeros;
}
