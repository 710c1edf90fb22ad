#include "processor/dsp/WaveShaper.h"
#include "processor/dsp/Smoothing.h"

#include <cmath>

namespace
{
    // The constant is a float a little below 2 pi, and the product comes before the division: both are part
    // of the sound.
    float driveFromAmount (float amount) noexcept
    {
        return amount * 6.283184f / 100.0f;
    }
}

void WaveShaper::process (float amount, int type, juce::dsp::AudioBlock<float> block, int channel) noexcept
{
    auto* samples = block.getChannelPointer ((size_t) channel);
    const auto numSamples = (int) block.getNumSamples();

    if (type == 3)
    {
        // The hold type glides toward the unmapped percent, but its hold length follows the amount at once.
        holdLength = static_cast<int> (amount * 64.0f / 100.0f);
        processHold (amount, samples, numSamples);
    }
    else if (type == 2)
    {
        processPieces (driveFromAmount (amount), samples, numSamples);
    }
    else
    {
        processCurve (driveFromAmount (amount), samples, numSamples);
    }
}

void WaveShaper::processCurve (float target, float* samples, int numSamples) noexcept
{
    if (! (static_cast<double> (target) > 0.2))
    {
        for (int i = 0; i < numSamples; ++i)
            smoothedDrive = smoothingStep (smoothedDrive, target);
        return;
    }

    for (int i = 0; i < numSamples; ++i)
    {
        smoothedDrive = smoothingStep (smoothedDrive, target);

        auto value = std::sin (smoothedDrive * samples[i]);
        value = std::sin (value + value);
        value = std::sin (value + value);
        samples[i] = std::tanh (value);
    }
}

void WaveShaper::processPieces (float target, float* samples, int numSamples) noexcept
{
    if (! (static_cast<double> (target) > 0.4))
    {
        for (int i = 0; i < numSamples; ++i)
            smoothedDrive = smoothingStep (smoothedDrive, target);
        return;
    }

    for (int i = 0; i < numSamples; ++i)
    {
        smoothedDrive = smoothingStep (smoothedDrive, target);

        // The piece is chosen by the raw sample, not by the driven one, so the quadratic pieces leave +-1
        // at high drive. A NaN matches no piece and passes.
        const auto x = samples[i];
        const auto driven = smoothedDrive * x;
        const auto wide = static_cast<double> (driven);

        if (-firstThreshold <= x && x <= firstThreshold)
            samples[i] = static_cast<float> (1.5 * wide);
        else if (-secondThreshold <= x && x < -firstThreshold)
            samples[i] = static_cast<float> (2.0 * wide);
        else if (firstThreshold < x && x <= secondThreshold)
            samples[i] = static_cast<float> (2.0 * wide);
        else if (-thirdThreshold <= x && x < -secondThreshold)
            samples[i] = static_cast<float> (2.0 * std::pow (wide + 0.75, 2.0) - 1.0);
        else if (secondThreshold < x && x <= thirdThreshold)
            samples[i] = static_cast<float> (1.0 - 2.0 * std::pow (wide - 0.75, 2.0));
        else if (x < -thirdThreshold)
            samples[i] = -1.0f;
        else if (x > thirdThreshold)
            samples[i] = 1.0f;
    }
}

void WaveShaper::processHold (float target, float* samples, int numSamples) noexcept
{
    if (holdLength <= 1)
    {
        for (int i = 0; i < numSamples; ++i)
            smoothedDrive = smoothingStep (smoothedDrive, target);
        return;
    }

    // Groups start afresh at every call; each one repeats twice its first sample.
    float held = 0.0f;

    for (int i = 0; i < numSamples; ++i)
    {
        smoothedDrive = smoothingStep (smoothedDrive, target);

        if (i % holdLength == 0)
            held = samples[i] + samples[i];
        else
            samples[i] = held;
    }
}

void WaveShaper::processSine (float amount, juce::dsp::AudioBlock<float> block, int channel) noexcept
{
    auto* samples = block.getChannelPointer ((size_t) channel);
    const auto numSamples = (int) block.getNumSamples();
    const auto target = driveFromAmount (amount);

    for (int i = 0; i < numSamples; ++i)
    {
        smoothedDrive = smoothingStep (smoothedDrive, target);

        const auto v = smoothedDrive * samples[i];
        samples[i] = static_cast<float> ((static_cast<double> (std::sin (24.0f * v)) * 0.5) * 0.7
                                         + static_cast<double> (std::sin (8.0f * v)) * 0.4);
    }
}
