/*
 * Tests a distortion that splits a signal into bands, bends each through sines and adds a third of
 * each result back to the input. The tests feed seeded noise to a prepared object, keep a copy of
 * the input and compare the two afterwards. Without oversampling the result depends on the amount
 * alone and can be checked bit for bit against referenceBlock. With oversampling the wide band's
 * drive glides and carries over between calls, so those tests look at that state instead. The last
 * two vary the sample rate to check the filter limits and the size of the added signal.
 */
#include "processor/dsp/BandDistortion.h"
#include "processor/dsp/Smoothing.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{
    constexpr int blockSize = 256;

    // Uniform samples from -1 up to but not including 1. One generator fills the channels in turn,
    // so they differ from each other, and the same seed gives the same buffer again.
    juce::AudioBuffer<float> noise (int numChannels, int numSamples, int seed)
    {
        juce::Random random (seed);
        juce::AudioBuffer<float> buffer (numChannels, numSamples);
        for (int channel = 0; channel < numChannels; ++channel)
            for (int i = 0; i < numSamples; ++i)
                buffer.setSample (channel, i, random.nextFloat() * 2.0f - 1.0f);
        return buffer;
    }

    struct PreparedBandDistortion
    {
        // Makes both set-up calls, so a test can call process() at once. Building a new object is
        // also how a test gets back to silent filter history.
        explicit PreparedBandDistortion (double sampleRate, int numChannels = 2)
        {
            distortion.prepareFilters (sampleRate);
            distortion.prepare (numChannels, blockSize);
        }

        BandDistortion distortion;
    };

    // The bands written out from the framework's filters, for one block from silent history.
    std::vector<float> referenceBlock (const float* input, int numSamples, float amount, double sampleRate)
    {
        // Five separate filters, because each keeps its own history even where two share a
        // cut-off. New ones start from zero, so the result only matches the first block after
        // preparation.
        juce::IIRFilter midHigh, midLow, highHigh, highLow, wideLow;
        midHigh.setCoefficients (juce::IIRCoefficients::makeHighPass (sampleRate, 2500.0));
        midLow.setCoefficients (juce::IIRCoefficients::makeLowPass (sampleRate, 5000.0));
        highHigh.setCoefficients (juce::IIRCoefficients::makeHighPass (sampleRate, 5000.0));
        highLow.setCoefficients (juce::IIRCoefficients::makeLowPass (sampleRate, 10000.0));
        wideLow.setCoefficients (juce::IIRCoefficients::makeLowPass (sampleRate, 10000.0));

        // processSamples works in place, so each band gets its own copy: mid keeps 2.5 to 5 kHz,
        // high 5 to 10 kHz and wide all below 10 kHz.
        std::vector<float> mid (input, input + numSamples), high = mid, wide = mid;
        midHigh.processSamples (mid.data(), numSamples);
        midLow.processSamples (mid.data(), numSamples);
        highHigh.processSamples (high.data(), numSamples);
        highLow.processSamples (high.data(), numSamples);
        wideLow.processSamples (wide.data(), numSamples);

        // At amount 60, g is 60 * 6.283184 / 100 = 3.77, so a full-scale sample enters the 8x sine
        // at about 30 radians and folds over several times.
        const float g = amount * 6.283184f / 100.0f;
        const float k = 0.33333334f;
        std::vector<float> output ((size_t) numSamples);

        for (size_t i = 0; i < output.size(); ++i)
        {
            // The sine is taken in float, scaled in double and rounded back once. Results are
            // compared with ASSERT_EQ, so another type or grouping here could differ in the last
            // bit.
            const auto midShaped = static_cast<float> (static_cast<double> (std::sin (8.0f * (g * mid[i]))) * 0.8);
            const auto highShaped = static_cast<float> (static_cast<double> (std::sin (8.0f * (g * high[i]))) * 0.6);
            const auto v = g * wide[i];
            const auto wideShaped = static_cast<float> ((static_cast<double> (std::sin (24.0f * v)) * 0.5) * 0.7
                                                        + static_cast<double> (std::sin (8.0f * v)) * 0.4);
            // Float addition depends on its order, so the bands must be added as mid, high, wide.
            output[i] = ((input[i] + midShaped * k) + highShaped * k) + wideShaped * k;
        }
        return output;
    }
}

TEST (BandDistortionTest, AmountZeroWithoutOversamplingReturnsTheInputExactly)
{
    PreparedBandDistortion prepared (48000.0);
    auto buffer = noise (2, blockSize, 1);
    const auto input = buffer;

    // Amount 0 makes the drive 0, each sine then gives 0, and adding 0 leaves the sample as it
    // was.
    prepared.distortion.process (buffer, blockSize, 0, 0.0f, false);

    for (int i = 0; i < blockSize; ++i)
        ASSERT_EQ (buffer.getSample (0, i), input.getSample (0, i)) << i;
}

TEST (BandDistortionTest, AddsAThirdOfEachShapedBandToTheInput)
{
    for (double sampleRate : { 44100.0, 48000.0, 96000.0 })
    {
        PreparedBandDistortion prepared (sampleRate);
        auto buffer = noise (2, blockSize, 2);
        const auto input = buffer;

        // Only channel 1 is processed, so channel 0 can show that a call leaves the other channel
        // untouched.
        prepared.distortion.process (buffer, blockSize, 1, 60.0f, false);

        const auto expected = referenceBlock (input.getReadPointer (1), blockSize, 60.0f, sampleRate);
        for (int i = 0; i < blockSize; ++i)
            ASSERT_EQ (buffer.getSample (1, i), expected[(size_t) i]) << sampleRate << " Hz, sample " << i;

        // Each object filters and sums its own channel only.
        for (int i = 0; i < blockSize; ++i)
            ASSERT_EQ (buffer.getSample (0, i), input.getSample (0, i)) << i;
    }
}

TEST (BandDistortionTest, OversampledWideBandGlidesItsDriveFourTimesPerSample)
{
    PreparedBandDistortion prepared (48000.0);
    auto buffer = noise (2, blockSize, 3);

    prepared.distortion.process (buffer, blockSize, 0, 50.0f, true);

    // The drive starts at 0 and takes 4 * 256 = 1024 steps towards 50 * 6.283184 / 100 = 3.141592.
    // Using the same smoothingStep allows an exact comparison.
    float drive = 0.0f;
    for (int i = 0; i < 4 * blockSize; ++i)
        drive = smoothingStep (drive, 50.0f * 6.283184f / 100.0f);
    EXPECT_EQ (prepared.distortion.getWideBandShaper().getSmoothedDrive(), drive);

    // Without oversampling the wide band's glide stands still.
    prepared.distortion.process (buffer, blockSize, 0, 90.0f, false);
    EXPECT_EQ (prepared.distortion.getWideBandShaper().getSmoothedDrive(), drive);
}

TEST (BandDistortionTest, OversampledWideBandStillSoundsUntilItsDriveHasGlidedDown)
{
    PreparedBandDistortion prepared (48000.0);
    auto warmUp = noise (2, blockSize, 4);
    prepared.distortion.process (warmUp, blockSize, 0, 100.0f, true);

    auto buffer = noise (2, blockSize, 5);
    const auto input = buffer;
    // Amount 0 only moves the target: the drive comes down from where the warm-up left it, so the
    // wide band still adds something. One changed sample proves it.
    prepared.distortion.process (buffer, blockSize, 0, 0.0f, true);

    bool changed = false;
    for (int i = 0; i < blockSize; ++i)
        changed = changed || buffer.getSample (0, i) != input.getSample (0, i);
    EXPECT_TRUE (changed);
}

TEST (BandDistortionTest, EmptyBlockLeavesTheBufferAlone)
{
    PreparedBandDistortion prepared (48000.0);
    auto buffer = noise (2, blockSize, 6);
    const auto input = buffer;

    // The amount is well above 0, so a sample written by either path would show up in the
    // comparison.
    prepared.distortion.process (buffer, 0, 0, 80.0f, false);
    prepared.distortion.process (buffer, 0, 0, 80.0f, true);

    for (int i = 0; i < blockSize; ++i)
        ASSERT_EQ (buffer.getSample (0, i), input.getSample (0, i)) << i;
}

// At 20 kHz and below the cut-offs that reach half the rate take their limits: a low-pass passes all, a
// high-pass nothing. The band buffers then hold the shaped band of exactly that.
TEST (BandDistortionTest, CutOffsAtHalfTheRateOrAboveBecomeTheirLimits)
{
    struct Case { double sampleRate; bool highBandSilent; bool wideBandIsInput; };
    // Half of 20000 is exactly the 10 kHz cut-off, so the wide band passes everything, while 20001
    // has half a hertz to spare and filters again. In the same way the 5 kHz high-pass goes silent
    // at 10000 but not at 11025.
    const Case cases[] = { { 20000.0, false, true }, { 16000.0, false, true }, { 11025.0, false, true },
                           { 10000.0, true, true }, { 8000.0, true, true },
                           { 20001.0, false, false }, { 48000.0, false, false } };

    for (const auto& c : cases)
    {
        PreparedBandDistortion prepared (c.sampleRate);
        auto buffer = noise (2, blockSize, 7);
        const auto input = buffer;
        prepared.distortion.process (buffer, blockSize, 0, 40.0f, false);

        const auto& high = prepared.distortion.getBandBuffer (BandDistortion::Band::high);
        const auto& wide = prepared.distortion.getBandBuffer (BandDistortion::Band::wide);
        // Shaping keeps silence at exactly 0, as the sine of 0 is 0, so a zero peak identifies the
        // silent band.
        EXPECT_EQ (high.getMagnitude (0, 0, blockSize) == 0.0f, c.highBandSilent) << c.sampleRate;

        std::vector<float> shapedInput (input.getReadPointer (0), input.getReadPointer (0) + blockSize);
        BandDistortion::shapeBand (shapedInput.data(), 40.0f, shapedInput.data(), blockSize, 4);
        // Counts matching samples, so that one difference is enough to tell a filtered wide band
        // from the plain shaped input.
        int equal = 0;
        for (int i = 0; i < blockSize; ++i)
            equal += wide.getSample (0, i) == shapedInput[(size_t) i] ? 1 : 0;
        EXPECT_EQ (equal == blockSize, c.wideBandIsInput) << c.sampleRate;
    }
}

TEST (BandDistortionTest, StaysBoundedAtEveryRate)
{
    // The shaped bands add about a third of 0.8 + 0.6 + 0.75 to the input (the oversampled wide band may
    // ring a little above its curve) as long as every filter is stable.
    for (double sampleRate : { 4000.0, 8000.0, 11025.0, 16000.0, 20000.0, 20001.0, 22050.0, 44100.0, 192000.0 })
    {
        PreparedBandDistortion prepared (sampleRate);

        for (int block = 0; block < 200; ++block)
        {
            auto buffer = noise (2, blockSize, block);
            const auto input = buffer;
            // Oversampling is off for blocks 0 to 49, on for 50 to 99, and so on, so one object
            // goes through three switches with its state kept.
            prepared.distortion.process (buffer, blockSize, 0, 100.0f, (block / 50) % 2 == 1);

            // The estimate above comes to 2.15 / 3 = 0.72, which leaves room below 1. A NaN fails
            // this comparison too.
            for (int i = 0; i < blockSize; ++i)
                ASSERT_LE (std::abs (buffer.getSample (0, i) - input.getSample (0, i)), 1.0f)
                    << sampleRate << " Hz, block " << block << ", sample " << i;
        }
    }
}
