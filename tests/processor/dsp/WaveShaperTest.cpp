/*
 * Pins the wave shaper's samples, smoothed drive and hold length, mostly by exact comparison. The
 * drive moves one smoothing step per sample towards a target set by the amount, and it persists in
 * the shaper between calls. Tests therefore either settle it first with a long silent block or
 * compute the same glide beside it. The last test runs a plain sample-by-sample model next to the
 * shaper through changes of amount and block size.
 */
#include "processor/dsp/Smoothing.h"
#include "processor/dsp/WaveShaper.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <functional>
#include <iterator>
#include <limits>
#include <vector>

namespace
{
    // One channel of samples that the shaper works on in place.
    struct Channel
    {
        explicit Channel (std::vector<float> values) : samples (std::move (values)) {}

        // The block refers to the pointer member rather than copying it, so the Channel must
        // outlive the block. The pointer is taken afresh on each call because a copied Channel
        // would still hold the address of the other's samples.
        juce::dsp::AudioBlock<float> block()
        {
            pointer = samples.data();
            return { &pointer, 1, samples.size() };
        }

        std::vector<float> samples;
        float* pointer = nullptr;
    };

    // Also moves the shaper's drive on by one step, so repeated calls on an unsettled shaper see
    // different drives.
    float shapeOne (WaveShaper& shaper, float amount, int type, float x)
    {
        Channel channel ({ x });
        shaper.process (amount, type, channel.block(), 0);
        return channel.samples[0];
    }

    // Settles the drive as close to the target as the float glide gets.
    void settle (WaveShaper& shaper, float amount, int type)
    {
        // Silence will do, since the glide depends on the number of samples and not on their
        // values.
        Channel channel (std::vector<float> (20000, 0.0f));
        shaper.process (amount, type, channel.block(), 0);
    }
}

TEST (WaveShaperTest, CurvesStartAboveTheirDriveThresholds)
{
    struct Case { int type; float amount; bool shapes; };
    // The amount maps to a target of amount * 6.283184 / 100, and type 1 needs more than 0.2, type
    // 2 more than 0.4. For type 1, 3 % gives 0.188 and 4 % gives 0.251; for type 2, 6 % gives
    // 0.377 and 7 % gives 0.440.
    const Case cases[] = { { 1, 3.0f, false }, { 1, 4.0f, true }, { 2, 6.0f, false }, { 2, 7.0f, true },
                           { 1, 0.0f, false }, { 2, 0.0f, false } };

    for (const auto& c : cases)
    {
        WaveShaper shaper;
        settle (shaper, c.amount, c.type);
        const auto output = shapeOne (shaper, c.amount, c.type, 0.1f);
        // The comparison has to be exact: just above its threshold, type 1 turns 0.1 into about
        // 0.09997, which a tolerance could mistake for an untouched sample.
        EXPECT_EQ (output != 0.1f, c.shapes) << "type " << c.type << ", amount " << c.amount;
    }
}

TEST (WaveShaperTest, FirstSampleSeesOneSmoothingStepOfTheDrive)
{
    WaveShaper shaper;
    const float target = 50.0f * 6.283184f / 100.0f;

    // The threshold is tested on the target, 3.14 here, and not on the drive. After one step the
    // drive is only about 0.0063, far below 0.2, yet the sample is shaped.
    const auto output = shapeOne (shaper, 50.0f, 1, 0.5f);

    // Multiplied in double and rounded once to float; a float product could differ in the last bit
    // and fail the exact comparison.
    const auto drive = static_cast<float> (0.002 * static_cast<double> (target));
    EXPECT_EQ (shaper.getSmoothedDrive(), drive);

    auto value = std::sin (drive * 0.5f);
    value = std::sin (value + value);
    value = std::sin (value + value);
    EXPECT_EQ (output, std::tanh (value));
}

TEST (WaveShaperTest, StereoContinuesTheDriveFromChannelZero)
{
    // Two channels through one shaper glide like one channel twice as long.
    juce::Random random (7);
    std::vector<float> noise (1024);
    for (auto& x : noise)
        x = random.nextFloat() * 2.0f - 1.0f;

    juce::AudioBuffer<float> stereo (2, 512);
    stereo.copyFrom (0, 0, noise.data(), 512);
    stereo.copyFrom (1, 0, noise.data() + 512, 512);
    Channel mono (noise);

    WaveShaper shared, reference;
    juce::dsp::AudioBlock<float> block (stereo);
    // Channel 0 goes first: channel 1 starts from the drive that channel 0 ended on, just as the
    // second half of the mono signal follows the first.
    shared.process (80.0f, 1, block, 0);
    shared.process (80.0f, 1, block, 1);
    reference.process (80.0f, 1, mono.block(), 0);

    for (int i = 0; i < 512; ++i)
    {
        ASSERT_EQ (stereo.getSample (0, i), mono.samples[(size_t) i]) << i;
        ASSERT_EQ (stereo.getSample (1, i), mono.samples[(size_t) i + 512]) << i;
    }
    EXPECT_EQ (shared.getSmoothedDrive(), reference.getSmoothedDrive());
}

// The piece is picked by the raw sample x, while its value is computed from drive * x. At 70 % the
// drive settles near 4.398, so x = 0.25 gives a product of about 1.1 but still takes the 1.5 slope
// and comes out near 1.65.
TEST (WaveShaperTest, SaturatedPiecesFollowTheRawSample)
{
    // The nearest float above 0.25 shows that the limit itself belongs to the inner piece, on both
    // signs.
    const float above = std::nextafter (0.25f, 1.0f);
    const auto linear = [] (double factor) { return [factor] (float gx) { return static_cast<float> (factor * gx); }; };
    const auto upper = [] (float gx) { return static_cast<float> (1.0 - 2.0 * std::pow ((double) gx - 0.75, 2.0)); };
    const auto lower = [] (float gx) { return static_cast<float> (2.0 * std::pow ((double) gx + 0.75, 2.0) - 1.0); };

    struct Case { float x; std::function<float (float)> piece; };
    const Case cases[] = { { 0.25f, linear (1.5) }, { above, linear (2.0) }, { 0.5f, linear (2.0) },
                           { -0.25f, linear (1.5) }, { -0.5f, linear (2.0) }, { -std::nextafter (0.25f, 1.0f), linear (2.0) },
                           { 0.75f, upper }, { 0.6f, upper }, { -0.75f, lower }, { -0.6f, lower },
                           { 0.8f, [] (float) { return 1.0f; } }, { -0.8f, [] (float) { return -1.0f; } } };

    for (const auto& c : cases)
    {
        WaveShaper shaper;
        settle (shaper, 70.0f, 2);
        const auto output = shapeOne (shaper, 70.0f, 2, c.x);
        // The step comes before the sample, so the drive read after the call is the one this
        // sample was shaped with.
        EXPECT_EQ (output, c.piece (shaper.getSmoothedDrive() * c.x)) << c.x;
    }
}

TEST (WaveShaperTest, SaturatedQuadraticPieceOvershootsAtFullDrive)
{
    WaveShaper shaper;
    settle (shaper, 100.0f, 2);

    // The drive is close to 6.2832, so 0.6 becomes 3.770 and the piece gives 1 - 2 * (3.770 -
    // 0.75)^2, about -17.24. The result isn't clamped.
    EXPECT_NEAR (shapeOne (shaper, 100.0f, 2, 0.6f), -17.24, 0.01);

    // A NaN has to come out as NaN and not as one of the flat +1 or -1 levels.
    const auto nan = std::numeric_limits<float>::quiet_NaN();
    EXPECT_TRUE (std::isnan (shapeOne (shaper, 100.0f, 2, nan)));
}

TEST (WaveShaperTest, HoldLengthFollowsTheAmountAtOnce)
{
    // The length is amount * 64 / 100, truncated: 3 % gives 1.92 and so 1, 3.125 % gives exactly
    // 2, and 0 % gives 0. One shaper takes the cases in turn, so a length that glided like the
    // drive would fail.
    const std::pair<float, int> cases[] = { { 3.0f, 1 }, { 3.125f, 2 }, { 50.0f, 32 }, { 100.0f, 64 }, { 0.0f, 0 } };

    WaveShaper shaper;
    for (const auto& [amount, length] : cases)
    {
        shapeOne (shaper, amount, 3, 0.1f);
        EXPECT_EQ (shaper.getHoldLength(), length) << amount;
    }
}

TEST (WaveShaperTest, HoldGroupsRepeatTwiceTheirFirstSampleAndRestartEachCall)
{
    WaveShaper shaper;
    Channel first ({ 0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 0.6f });
    Channel second ({ -0.3f, 0.7f, 0.8f });

    // 6.25 % gives groups of four.
    shaper.process (6.25f, 3, first.block(), 0);
    shaper.process (6.25f, 3, second.block(), 0);

    // The first sample of a group passes unchanged and the rest become twice that sample: 0.1 is
    // followed by three times 0.2, then 0.5 starts a new group. The call ends two samples into
    // that group, yet the second call opens a group of its own at -0.3.
    EXPECT_EQ (first.samples, (std::vector<float> { 0.1f, 0.2f, 0.2f, 0.2f, 0.5f, 1.0f }));
    EXPECT_EQ (second.samples, (std::vector<float> { -0.3f, -0.6f, -0.6f }));

    // The hold type glides toward the unmapped percent.
    float drive = 0.0f;
    // Nine steps for the six and three samples of the two calls.
    for (int i = 0; i < 9; ++i)
        drive = smoothingStep (drive, 6.25f);
    EXPECT_EQ (shaper.getSmoothedDrive(), drive);
}

TEST (WaveShaperTest, HoldOfOneLeavesSamplesAlone)
{
    WaveShaper shaper;
    Channel channel ({ 0.1f, 0.2f, 0.3f });
    // 3 % truncates to a length of one, so each sample is the first of its own group and nothing
    // is doubled.
    shaper.process (3.0f, 3, channel.block(), 0);
    EXPECT_EQ (channel.samples, (std::vector<float> { 0.1f, 0.2f, 0.3f }));
}

TEST (WaveShaperTest, SineCurveGlidesItsDriveAndIsSilentAtZero)
{
    WaveShaper shaper;
    Channel channel ({ 0.3f, -0.7f });
    shaper.processSine (50.0f, channel.block(), 0);

    float drive = 0.0f;
    const float input[] = { 0.3f, -0.7f };
    for (size_t i = 0; i < 2; ++i)
    {
        drive = smoothingStep (drive, 50.0f * 6.283184f / 100.0f);
        const auto v = drive * input[i];
        // The sines are taken in float and weighted in double, with one rounding at the end. Keep
        // this order, as the comparison below is exact.
        const auto expected = static_cast<float> ((static_cast<double> (std::sin (24.0f * v)) * 0.5) * 0.7
                                                  + static_cast<double> (std::sin (8.0f * v)) * 0.4);
        EXPECT_EQ (channel.samples[i], expected) << i;
    }

    // The drive stays at zero, so the sines vanish. Types 1 and 2 at zero amount instead pass the
    // sample through unchanged.
    WaveShaper silent;
    Channel zeroDrive ({ 0.9f, -0.4f });
    silent.processSine (0.0f, zeroDrive.block(), 0);
    EXPECT_EQ (zeroDrive.samples, (std::vector<float> { 0.0f, 0.0f }));
}

namespace
{
    // Comparing bits tells 0 from -0, which == treats as equal.
    std::uint32_t bitsOf (float x)
    {
        std::uint32_t bits;
        std::memcpy (&bits, &x, sizeof (bits));
        return bits;
    }

    // The shaper written out sample by sample, with one glide step before every sample. Type 0 stands for
    // the sine curve.
    struct ReferenceShaper
    {
        void process (float amount, int type, std::vector<float>& samples)
        {
            const float target = type == 3 ? amount : amount * 6.283184f / 100.0f;
            // Whether to shape is decided once per call from the target, so a new amount switches
            // the curve on or off at once while the drive is still gliding.
            const bool shapes = type == 0 || (type == 1 && (double) target > 0.2) || (type == 2 && (double) target > 0.4);

            for (auto& x : samples)
            {
                const auto next = smoothingStep (drive, target);
                // Holds the index of the latest step that changed the drive at all, or -1 if none
                // did; the test reads it to see that the glide has stalled.
                lastMove = bitsOf (next) != bitsOf (drive) ? stepsTaken : lastMove;
                drive = next;
                ++stepsTaken;

                if (shapes)
                    x = shape (type, drive, x);
            }

            const int holdLength = static_cast<int> (amount * 64.0f / 100.0f);
            // Lengths 0 and 1 leave the samples alone, which also keeps zero out of the modulo.
            // Working in place is fine because the first sample of a group is never overwritten
            // before the others read it.
            if (type == 3 && holdLength > 1)
                for (size_t i = 0; i < samples.size(); ++i)
                    if (i % (size_t) holdLength != 0)
                        samples[i] = samples[i - i % (size_t) holdLength] * 2.0f;
        }

        static float shape (int type, float g, float x)
        {
            const auto gx = g * x;

            if (type == 1)
            {
                const auto a = std::sin (gx);
                const auto b = std::sin (a + a);
                return std::tanh (std::sin (b + b));
            }

            if (type == 2)
            {
                const auto driven = (double) gx;
                // The limits are checked from the inside out on the raw x, so 0.5 still falls in
                // the linear piece and 0.75 in the quadratic one. A NaN would fail every
                // comparison and return 1, so the model is only fed ordinary numbers.
                if (std::abs (x) <= 0.25f)
                    return static_cast<float> (1.5 * driven);
                if (std::abs (x) <= 0.5f)
                    return static_cast<float> (2.0 * driven);
                if (x >= -0.75f && x < -0.5f)
                    return static_cast<float> (2.0 * std::pow (driven + 0.75, 2.0) - 1.0);
                if (x > 0.5f && x <= 0.75f)
                    return static_cast<float> (1.0 - 2.0 * std::pow (driven - 0.75, 2.0));
                return x < 0.0f ? -1.0f : 1.0f;
            }

            return static_cast<float> (((double) std::sin (24.0f * gx) * 0.5) * 0.7 + (double) std::sin (8.0f * gx) * 0.4);
        }

        float drive = 0.0f;
        long stepsTaken = 0;
        long lastMove = -1;
    };
}

TEST (WaveShaperTest, SettledDriveMatchesTheGlideStepBySampleThroughTargetChanges)
{
    // Each case glides to a stall on its first amount, then on its second; types 1 and 2 also cross their
    // thresholds, and 0 stands for the sine curve.
    struct Case { int type; float first, second; };
    const Case cases[] = { { 1, 50.0f, 3.0f }, { 1, 2.0f, 80.0f }, { 2, 70.0f, 30.0f }, { 2, 5.0f, 100.0f },
                           { 3, 50.0f, 6.25f }, { 0, 50.0f, 10.0f } };
    // The uneven sizes put the block borders at many different points of the glide, and the drive
    // must carry over each of them unchanged.
    const int blockSizes[] = { 1, 7, 64, 65, 127, 500, 1000, 3, 2048 };
    constexpr long samplesPerAmount = 40000;

    for (const auto& c : cases)
    {
        WaveShaper shaper;
        ReferenceShaper reference;
        juce::Random random (11);
        long done = 0;

        for (const auto amount : { c.first, c.second })
        {
            // The count runs on across both amounts, to at least 40000 samples for the first and
            // 80000 for the second. The two amounts of a case must differ, or the second pass
            // would end at once.
            for (size_t block = 0; done < samplesPerAmount * (amount == c.first ? 1 : 2); ++block)
            {
                std::vector<float> input ((size_t) blockSizes[block % std::size (blockSizes)]);
                // The range of ±0.9 reaches each piece of type 2, including the flat ends beyond
                // 0.75.
                for (auto& x : input)
                    x = 0.9f * (random.nextFloat() * 2.0f - 1.0f);

                auto expected = input;
                reference.process (amount, c.type, expected);
                Channel channel (input);
                if (c.type == 0)
                    shaper.processSine (amount, channel.block(), 0);
                else
                    shaper.process (amount, c.type, channel.block(), 0);

                for (size_t i = 0; i < input.size(); ++i)
                    ASSERT_EQ (bitsOf (channel.samples[i]), bitsOf (expected[i]))
                        << "type " << c.type << ", amount " << amount << ", sample " << done + (long) i;
                ASSERT_EQ (bitsOf (shaper.getSmoothedDrive()), bitsOf (reference.drive)) << "type " << c.type;
                done += (long) input.size();
            }

            // The glide has stalled well before the amount changes.
            EXPECT_LT (reference.lastMove, done - 10000) << "type " << c.type << ", amount " << amount;
        }
    }
}
