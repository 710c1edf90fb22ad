#include "processor/dsp/GainStage.h"

#include <gtest/gtest.h>
#include <juce_core/juce_core.h>

#include <cmath>
#include <vector>

TEST (GainStageTest, EachSampleTakesOneSmoothingStepBeforeItIsScaled)
{
    GainStage stage;
    std::vector<float> input (4, 2.0f), output (4);

    stage.process (input.data(), 0.0f, output.data(), 4);

    // The reference is the glide written out with its rounding: difference in float, step in double.
    float expected = 0.0f;
    for (size_t i = 0; i < output.size(); ++i)
    {
        const float difference = expected - 1.0f;
        expected = static_cast<float> (static_cast<double> (expected) - static_cast<double> (difference) * 0.002);
        EXPECT_EQ (output[i], expected * 2.0f) << i;
    }
    EXPECT_EQ (stage.getSmoothedGain(), expected);
}

TEST (GainStageTest, TargetIsTenToTheTwentiethOfTheDecibels)
{
    GainStage stage;
    std::vector<float> samples (20000, 1.0f);

    stage.process (samples.data(), -20.0f, samples.data(), (int) samples.size());

    // The float glide stalls a few hundred ulps short of its target.
    EXPECT_NEAR (stage.getSmoothedGain(), 0.1f, 0.1f * 5.0e-5f);
    EXPECT_NEAR (samples.back(), 0.1f, 0.1f * 5.0e-5f);
}

TEST (GainStageTest, SettledBlocksMatchTheSampleBySampleGlideExactly)
{
    // Long enough for the glide to stall, in uneven blocks and with a change of target on the way.
    juce::Random random (7);
    std::vector<float> input (30000);
    for (auto& sample : input)
        sample = random.nextFloat() * 2.0f - 1.0f;

    GainStage stage;
    std::vector<float> output (input.size());
    float reference = 0.0f;
    size_t start = 0;

    for (const auto& [length, decibels] : { std::pair { 12000, -6.0f }, std::pair { 7, -6.0f }, std::pair { 10993, 3.5f },
                                            std::pair { 7000, 3.5f } })
    {
        stage.process (input.data() + start, decibels, output.data() + start, length);

        const float target = std::pow (10.0f, decibels * 0.05f);
        for (size_t i = start; i < start + (size_t) length; ++i)
        {
            const float difference = reference - target;
            reference = static_cast<float> (static_cast<double> (reference) - static_cast<double> (difference) * 0.002);
            ASSERT_EQ (output[i], reference * input[i]) << i;
        }
        start += (size_t) length;
    }
    EXPECT_EQ (stage.getSmoothedGain(), reference);
}
