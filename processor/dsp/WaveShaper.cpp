#include "processor/dsp/WaveShaper.h"
#include "processor/dsp/DistortionCurves.h"
#include "processor/dsp/Smoothing.h"

#include <cmath>

namespace
{
    using DistortionCurves::driveFromAmount;

    // Calls shape (i, drive) for each sample with the drive one glide step further; once the glide has
    // settled, the remaining samples share its drive. Returns the drive after the last sample.
    template <typename Shape>
    float glide (float drive, float target, int numSamples, Shape&& shape) noexcept
    {
        for (int i = glideUntilSettled (drive, target, numSamples, shape); i < numSamples; ++i)
            shape (i, drive);

        return drive;
    }

    void noShape (int, float) noexcept {}

    // Quiet comparisons: they cannot raise a floating-point exception, so the compiler may evaluate them for
    // every sample and select instead of branching.
    bool within (float low, float x, float high) noexcept
    {
        return std::islessequal (low, x) && std::islessequal (x, high);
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
    auto drive = smoothedDrive;

    if (! (static_cast<double> (target) > 0.2))
    {
        smoothedDrive = glide (drive, target, numSamples, noShape);
        return;
    }

    // Each sample's curve is a chain of four calls; taking the chain one stage at a time over a short run of
    // samples lets consecutive samples' calls overlap. Every sample still sees the same steps in the same order.
    for (int start = 0; start < numSamples; start += curveRunLength)
    {
        auto* run = samples + start;
        const auto length = juce::jmin (curveRunLength, numSamples - start);

        drive = glide (drive, target, length, [run] (int i, float g) { run[i] = g * run[i]; });

        for (int i = 0; i < length; ++i)
            run[i] = std::sin (run[i]);

        for (int i = 0; i < length; ++i)
            run[i] = std::sin (run[i] + run[i]);

        for (int i = 0; i < length; ++i)
            run[i] = std::sin (run[i] + run[i]);

        for (int i = 0; i < length; ++i)
            run[i] = std::tanh (run[i]);
    }

    smoothedDrive = drive;
}

void WaveShaper::processPieces (float target, float* samples, int numSamples) noexcept
{
    auto drive = smoothedDrive;

    if (! (static_cast<double> (target) > 0.4))
    {
        smoothedDrive = glide (drive, target, numSamples, noShape);
        return;
    }

    const auto t1 = firstThreshold, t2 = secondThreshold, t3 = thirdThreshold;

    smoothedDrive = glide (drive, target, numSamples, [=] (int i, float g)
    {
        // The piece is chosen by the raw sample, not by the driven one, so the quadratic pieces leave +-1
        // at high drive. A NaN matches no piece and passes. Every piece is computed and the one whose range
        // holds x is kept (the ranges do not overlap): on noise, branches would mispredict about every other
        // sample.
        const auto x = samples[i];
        const auto driven = static_cast<double> (g * x);
        const auto linear = static_cast<float> ((within (-t1, x, t1) ? 1.5 : 2.0) * driven);
        const auto lower = static_cast<float> (2.0 * std::pow (driven + 0.75, 2.0) - 1.0);
        const auto upper = static_cast<float> (1.0 - 2.0 * std::pow (driven - 0.75, 2.0));

        auto shaped = x;
        shaped = std::isgreater (x, t3) ? 1.0f : shaped;
        shaped = std::isless (x, -t3) ? -1.0f : shaped;
        shaped = std::isless (t2, x) && std::islessequal (x, t3) ? upper : shaped;
        shaped = std::islessequal (-t3, x) && std::isless (x, -t2) ? lower : shaped;
        shaped = within (-t2, x, t2) ? linear : shaped;
        samples[i] = shaped;
    });
}

void WaveShaper::processHold (float target, float* samples, int numSamples) noexcept
{
    smoothedDrive = glide (smoothedDrive, target, numSamples, noShape);

    if (holdLength <= 1)
        return;

    // Groups start afresh at every call; each one repeats twice its first sample.
    for (int first = 0; first < numSamples; first += holdLength)
    {
        const auto held = samples[first] + samples[first];
        const auto end = juce::jmin (numSamples, first + holdLength);

        for (int i = first + 1; i < end; ++i)
            samples[i] = held;
    }
}

void WaveShaper::processSine (float amount, juce::dsp::AudioBlock<float> block, int channel) noexcept
{
    auto* samples = block.getChannelPointer ((size_t) channel);
    const auto numSamples = (int) block.getNumSamples();
    const auto target = driveFromAmount (amount);
    auto drive = smoothedDrive;

    for (int start = 0; start < numSamples; start += curveRunLength)
    {
        auto* run = samples + start;
        const auto length = juce::jmin (curveRunLength, numSamples - start);

        drive = glide (drive, target, length, [run] (int i, float g) { run[i] = g * run[i]; });

        for (int i = 0; i < length; ++i)
            run[i] = DistortionCurves::wideBand (run[i]);
    }

    smoothedDrive = drive;
}
