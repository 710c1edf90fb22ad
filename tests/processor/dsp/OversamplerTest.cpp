/*
 * Checks a four-times oversampler against a plain double-precision model of two cascaded 2x
 * half-band FIR stages. After prepare, the tests look at the framework object inside, at the block
 * that processUp returns, or at the caller's buffer once processDown has written to it. The
 * oversampled samples stay in the oversampler between the two calls, so processDown has to follow
 * the processUp whose block it brings down.
 */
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

    using Coefficients = juce::dsp::FIR::Coefficients<float>;

    // Causal direct-form FIR. The signal counts as zero before index 0, and the result is cut to
    // the input length, so the filter's tail past the end is dropped. The bound j <= m also keeps
    // the unsigned index m - j from wrapping round.
    std::vector<double> convolve (const std::vector<double>& signal, const Coefficients& filter)
    {
        const auto* taps = filter.getRawCoefficients();
        const auto numTaps = filter.getFilterOrder() + 1;
        std::vector<double> filtered (signal.size(), 0.0);

        for (size_t m = 0; m < signal.size(); ++m)
            for (size_t j = 0; j < numTaps && j <= m; ++j)
                filtered[m] += (double) taps[j] * signal[m - j];

        return filtered;
    }

    // A 2x stage written out plainly: up, every input sample doubled and followed by a zero, then filtered;
    // down, filtered, then every second sample kept.
    std::vector<double> upTwice (const std::vector<double>& signal, const Coefficients& filter)
    {
        // The factor of two makes up for the level lost to the inserted zeros: { 1, 3 } becomes {
        // 2, 0, 6, 0 }, which has the same mean.
        std::vector<double> stuffed (2 * signal.size(), 0.0);
        for (size_t i = 0; i < signal.size(); ++i)
            stuffed[2 * i] = 2.0 * signal[i];
        return convolve (stuffed, filter);
    }

    std::vector<double> downTwice (const std::vector<double>& signal, const Coefficients& filter)
    {
        const auto filtered = convolve (signal, filter);
        std::vector<double> kept (signal.size() / 2);
        for (size_t i = 0; i < kept.size(); ++i)
            kept[i] = filtered[2 * i];
        return kept;
    }

    // The framework's equiripple half-band design with the transition widths and stop-band levels of its
    // maximum-quality stages: the first stage takes half the widths, the second 10 dB less attenuation.
    Coefficients halfBand (float transitionWidth, float stopBandDecibels)
    {
        // The design comes back as a reference-counted pointer; dereferencing it copies the taps
        // into a value that outlives the pointer.
        return *juce::dsp::FilterDesign<float>::designFIRLowpassHalfBandEquirippleMethod (transitionWidth, stopBandDecibels);
    }

    std::vector<float> upsampledChannel (Oversampler& oversampler, juce::AudioBuffer<float>& buffer, int channel)
    {
        juce::dsp::AudioBlock<float> block (buffer);
        const auto up = oversampler.processUp (juce::dsp::ProcessContextReplacing<float> (block));
        const auto* samples = up.getChannelPointer ((size_t) channel);
        // Copied out, so the vector stays valid whatever the oversampler does next.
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

    // One oversampler prepared for 512 samples takes the shorter blocks too, down to a single
    // sample, which must give 4.
    for (int numSamples : { 512, 100, 1 })
    {
        juce::AudioBuffer<float> buffer (2, numSamples);
        // With silent input, a non-zero buffer after processDown can't be the input left
        // untouched; it has to come from the 0.5 written into the oversampled block.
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
    // Leaves non-zero samples in the filter history. The second prepare has the same arguments as
    // the first and must still clear it.
    upsampledChannel (reused, noise, 0);

    reused.prepare (48000.0, 64, 1.0f);
    auto first = impulse (1, 64), second = impulse (1, 64);
    EXPECT_EQ (upsampledChannel (reused, first, 0), upsampledChannel (fresh, second, 0));
}

TEST (OversamplerTest, FiltersWithTheMaximumQualityHalfBandStages)
{
    const auto firstUp = halfBand (0.05f, -90.0f), firstDown = halfBand (0.06f, -75.0f);
    const auto secondUp = halfBand (0.10f, -80.0f), secondDown = halfBand (0.12f, -65.0f);

    constexpr int numSamples = 256;
    std::vector<double> unit (numSamples, 0.0);
    unit[0] = 1.0;
    const auto expectedUp = upTwice (upTwice (unit, firstUp), secondUp);
    // The way down mirrors the way up, second stage first: 256 samples grow to 512 and 1024, then
    // shrink to 512 and 256.
    const auto expectedDown = downTwice (downTwice (expectedUp, secondDown), firstDown);

    Oversampler oversampler;
    oversampler.prepare (48000.0, numSamples, 1.0f);
    auto buffer = impulse (1, numSamples);
    juce::dsp::AudioBlock<float> block (buffer);

    const auto up = oversampler.processUp (juce::dsp::ProcessContextReplacing<float> (block));
    ASSERT_EQ (up.getNumSamples(), expectedUp.size());
    // The tolerance covers the float arithmetic under test against the double-precision model. The
    // size check above keeps the index within both blocks.
    for (size_t i = 0; i < expectedUp.size(); ++i)
        ASSERT_NEAR (up.getSample (0, (int) i), expectedUp[i], 2.0e-6) << "oversampled sample " << i;

    oversampler.processDown (juce::dsp::ProcessContextReplacing<float> (block));
    for (int i = 0; i < numSamples; ++i)
        ASSERT_NEAR (buffer.getSample (0, i), expectedDown[(size_t) i], 2.0e-6) << "sample " << i;
}
