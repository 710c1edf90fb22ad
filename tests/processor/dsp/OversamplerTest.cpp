#include "processor/dsp/Oversampler.h"

#include <gtest/gtest.h>

namespace
{
    juce::AudioBuffer<float> impulse (int numChannels, int numSamples)
    {
        juce::AudioBuffer<float> buffer (numChannels, numSamples);
        buffer.clear();
        for (int channel = 0; channel < numChannels; ++channel)
            buffer.setSample (channel, 0, 1.0f);
        return buffer;
    }

    std::vector<float> upsampledChannel (Oversampler& oversampler, juce::AudioBuffer<float>& buffer, int channel)
    {
        juce::dsp::AudioBlock<float> block (buffer);
        const auto up = oversampler.processUp (juce::dsp::ProcessContextReplacing<float> (block));
        const auto* samples = up.getChannelPointer ((size_t) channel);
        return { samples, samples + up.getNumSamples() };
    }
}

TEST (OversamplerTest, IsTheFrameworksFourTimesHalfBandOversampler)
{
    Oversampler oversampler;
    EXPECT_FALSE (oversampler.isPrepared());

    // The channel count is truncated, never rounded.
    oversampler.prepare (48000.0, 64, 2.9f);
    const auto* framework = oversampler.getFrameworkOversampler();
    ASSERT_NE (framework, nullptr);
    EXPECT_EQ (framework->getOversamplingFactor(), 4u);
    EXPECT_EQ (framework->numChannels, 2u);
    EXPECT_GT (framework->getLatencyInSamples(), 0.0f);
}

TEST (OversamplerTest, UpsamplesToFourTimesTheBlockAndBackIntoTheCallersBlock)
{
    Oversampler oversampler;
    oversampler.prepare (48000.0, 512, 2.0f);

    for (int numSamples : { 512, 100, 1 })
    {
        juce::AudioBuffer<float> buffer (2, numSamples);
        buffer.clear();
        juce::dsp::AudioBlock<float> block (buffer);

        const auto up = oversampler.processUp (juce::dsp::ProcessContextReplacing<float> (block));
        EXPECT_EQ (up.getNumSamples(), (size_t) (4 * numSamples));
        EXPECT_EQ (up.getNumChannels(), 2u);

        // Whatever the caller leaves in the oversampled block comes down into its own buffer.
        up.fill (0.5f);
        oversampler.processDown (juce::dsp::ProcessContextReplacing<float> (block));
        EXPECT_NE (buffer.getMagnitude (0, numSamples), 0.0f) << numSamples;
    }
}

TEST (OversamplerTest, EveryPrepareStartsFromSilentHistory)
{
    Oversampler fresh, reused;
    fresh.prepare (48000.0, 64, 1.0f);
    reused.prepare (48000.0, 64, 1.0f);

    auto noise = impulse (1, 64);
    for (int i = 0; i < 64; ++i)
        noise.setSample (0, i, (i % 3) - 1.0f);
    upsampledChannel (reused, noise, 0);

    reused.prepare (48000.0, 64, 1.0f);
    auto first = impulse (1, 64), second = impulse (1, 64);
    EXPECT_EQ (upsampledChannel (reused, first, 0), upsampledChannel (fresh, second, 0));
}
