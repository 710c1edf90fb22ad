#include "processor/dsp/GainStage.h"

#include <gtest/gtest.h>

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
