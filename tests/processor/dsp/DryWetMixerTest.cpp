/*
 * Tests a mixer that blends a dry and a processed signal by a share gliding towards a percentage.
 * The share starts at 0, moves 0.002 of the remaining distance before each sample is blended, and
 * carries over between calls. Expected values repeat that glide with the same float and double
 * rounding, so most checks are exact.
 */
#include "processor/dsp/DryWetMixer.h"

#include <gtest/gtest.h>
#include <juce_core/juce_core.h>

#include <cmath>
#include <vector>

TEST (DryWetMixerTest, BlendsDryAndProcessedWithTheNewShare)
{
    DryWetMixer mixer;
    const std::vector<float> processed { 1.0f, 1.0f, 1.0f };
    const std::vector<float> dry { -1.0f, -1.0f, -1.0f };
    std::vector<float> output (3);

    mixer.process (processed.data(), output.data(), dry.data(), 3, 100.0f);

    // One step from 0 towards 1 gives 0.002, so the first output is about -0.998 + 0.002 = -0.996.
    const float first = static_cast<float> (0.0 - static_cast<double> (0.0f - 1.0f) * 0.002);
    EXPECT_EQ (output[0], (1.0f - first) * -1.0f + first * 1.0f);
    EXPECT_GT (output[2], output[1]);
}

TEST (DryWetMixerTest, SettlesOnTheDryCopyAtZeroAndTheProcessedSignalAtHundred)
{
    for (const auto& [mix, expected] : { std::pair { 0.0f, -0.5f }, std::pair { 100.0f, 0.5f }, std::pair { 50.0f, 0.0f } })
    {
        DryWetMixer mixer;
        std::vector<float> processed (20000, 0.5f), dry (20000, -0.5f);

        // Start from the other end so that the glide has to travel.
        mixer.process (processed.data(), processed.data(), dry.data(), 20000, 100.0f - mix);
        // The first call wrote its output over processed, so the constant input has to be
        // restored.
        std::fill (processed.begin(), processed.end(), 0.5f);
        mixer.process (processed.data(), processed.data(), dry.data(), 20000, mix);

        // The float glide stalls a few hundred ulps short of its target.
        EXPECT_NEAR (processed.back(), expected, 2.0e-5f) << mix;
    }
}

TEST (DryWetMixerTest, ProcessedAndOutputMayBeTheSameArray)
{
    // Two mixers, because the share left by one run would change the next.
    DryWetMixer separate, inPlace;
    std::vector<float> processed { 0.9f, -0.4f, 0.1f }, dry { 0.2f, 0.3f, -0.7f }, output (3);
    auto samples = processed;

    separate.process (processed.data(), output.data(), dry.data(), 3, 80.0f);
    inPlace.process (samples.data(), samples.data(), dry.data(), 3, 80.0f);

    EXPECT_EQ (samples, output);
}

TEST (DryWetMixerTest, SettledBlocksMatchTheSampleBySampleGlideExactly)
{
    juce::Random random (11);
    std::vector<float> processed (30000), dry (30000);
    for (size_t i = 0; i < processed.size(); ++i)
    {
        processed[i] = random.nextFloat() * 2.0f - 1.0f;
        dry[i] = random.nextFloat() * 2.0f - 1.0f;
    }

    DryWetMixer mixer;
    std::vector<float> output (processed.size());
    float reference = 0.0f;
    size_t start = 0;

    // The lengths add up to the 30000 samples. The repeated percentages continue a glide that has
    // already had thousands of steps, and the change to 20 must set it moving again.
    for (const auto& [length, percent] : { std::pair { 12000, 70.0f }, std::pair { 5, 70.0f }, std::pair { 10995, 20.0f },
                                           std::pair { 7000, 20.0f } })
    {
        mixer.process (processed.data() + start, output.data() + start, dry.data() + start, length, percent);

        const float target = percent / 100.0f;
        for (size_t i = start; i < start + (size_t) length; ++i)
        {
            const float difference = reference - target;
            reference = static_cast<float> (static_cast<double> (reference) - static_cast<double> (difference) * 0.002);
            ASSERT_EQ (output[i], (1.0f - reference) * dry[i] + reference * processed[i]) << i;
        }
        start += (size_t) length;
    }
    // Equal outputs could hide a share that differs slightly, so the state itself is compared as
    // well.
    EXPECT_EQ (mixer.getSmoothedMix(), reference);
}
