/*
 * Tests an oscillator that multiplies its input by a window and a shape, both read from 512-entry
 * tables at a shared phase. The phase advances by rate * 512 / sample rate per sample, wraps at
 * 512 and carries over between calls. A run of 64 zero samples sends it back to the start, and
 * shorter runs count as ordinary signal. The tests check the tables first, then rebuild the phase
 * sample by sample to check output, restarts, block splitting and rate changes.
 */
#include "processor/dsp/LfoWavetable.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace
{
    // The values are the table numbers taken by getTable. The first six also serve as the shape
    // argument of process(), and window stays last because loops run up to and including it.
    enum Table { sine, square, saw, triangle, scratched, notInsane, window };

    struct PreparedLfo
    {
        // At the default rate, 2 Hz gives a phase step of 2 * 512 / 48000 = 0.02133, so each table
        // entry lasts about 47 samples.
        explicit PreparedLfo (float sampleRate = 48000.0f) { lfo.prepare (sampleRate); }

        float entry (int table, int index) const { return lfo.getTable (table)[index]; }

        LfoWavetable lfo;
    };
}

TEST (LfoWavetableTest, TablesHoldTheirShapes)
{
    PreparedLfo prepared;

    for (int table = 0; table <= window; ++table)
        EXPECT_EQ (prepared.lfo.getTable (table).size(), 512) << table;

    struct Case { int table; int index; double value; double tolerance; };
    // A tolerance of 0 is used where the value must be exact, as for the saw's last entry: -1 + 2
    // * 511 / 512 = 0.99609375. The window rises to 1 at entry 52, stays there up to 460 and falls
    // as a mirror image, so 461 matches 51 and 511 matches 1.
    const Case cases[] = {
        { sine, 0, 0.0, 0.0 }, { sine, 128, 1.0, 1.0e-6 }, { sine, 384, -1.0, 1.0e-6 },
        { square, 0, 0.0, 0.0 }, { square, 128, 0.785, 0.01 },
        { saw, 0, -1.0, 0.0 }, { saw, 256, 0.0, 0.0 }, { saw, 511, 0.99609375, 0.0 },
        { triangle, 0, 0.0, 0.0 }, { triangle, 128, 1.0, 0.0 }, { triangle, 256, 0.0, 0.0 }, { triangle, 384, -1.0, 0.0 },
        { scratched, 0, 1.0, 0.0 },
        { window, 0, 0.0, 1.0e-7 }, { window, 51, 0.99996, 1.0e-5 }, { window, 52, 1.0, 0.0 }, { window, 460, 1.0, 0.0 },
        { window, 461, 0.99996, 1.0e-5 }, { window, 511, 0.00094, 1.0e-5 },
    };

    for (const auto& c : cases)
        EXPECT_NEAR (prepared.entry (c.table, c.index), c.value, c.tolerance) << "table " << c.table << ", entry " << c.index;

    // The square is not flat: it peaks near 0.92 but is back at about 0.785 by entry 128, so its
    // extremes are searched for.
    const auto& squareTable = prepared.lfo.getTable (square);
    const auto [lowest, highest] = std::minmax_element (squareTable.begin(), squareTable.end());
    EXPECT_NEAR (*highest, 0.9196, 1.0e-3);
    EXPECT_NEAR (*lowest, -0.9196, 1.0e-3);

    // The sine is built from the shapes' own 2 pi, which is a little short of the real one.
    EXPECT_EQ (prepared.entry (sine, 1), static_cast<float> (std::sin ((1.0 / 512.0) * 6.283184)));
}

TEST (LfoWavetableTest, TableEntriesFollowTheirFormulas)
{
    // Entries computed outside the class, from each shape's formula with its own constants (Python's math
    // module for the double-precision shapes, the C library's sinf, cosf and tanf for "No tan loco").
    struct Case { int table; int index; float value; };
    const Case cases[] = {
        { sine, 1, 0.0122715356f }, { sine, 77, 0.81045711f }, { sine, 200, 0.634393692f },
        { sine, 333, -0.810456693f }, { sine, 450, -0.689541399f },
        { square, 1, 0.412294358f }, { square, 64, 0.78554219f }, { square, 129, 0.790062308f },
        { square, 300, -0.771557212f }, { square, 511, -0.412334681f },
        { saw, 1, -0.99609375f }, { saw, 77, -0.69921875f }, { saw, 300, 0.171875f }, { saw, 450, 0.7578125f },
        { triangle, 50, 0.390625f }, { triangle, 129, 0.9921875f }, { triangle, 200, 0.4375f },
        { triangle, 383, -0.9921875f }, { triangle, 450, -0.484375f },
        { scratched, 1, 0.999981165f }, { scratched, 64, 0.915433168f }, { scratched, 100, 0.762078404f },
        { scratched, 200, -0.940471232f }, { scratched, 250, -0.431718916f }, { scratched, 300, -0.890684187f },
        { scratched, 400, 0.681724131f }, { scratched, 511, 0.999981165f },
        { notInsane, 1, 0.0181247815f }, { notInsane, 3, 0.0447709262f }, { notInsane, 77, 2.25076342f },
        { notInsane, 200, 0.281169534f }, { notInsane, 333, -2.06193113f }, { notInsane, 450, -0.0744392872f },
        { notInsane, 511, -0.258216977f },
        { window, 1, 0.00094096316f }, { window, 10, 0.0912077427f }, { window, 30, 0.633356512f },
        { window, 51, 0.99996233f }, { window, 470, 0.92242682f }, { window, 490, 0.390449554f },
        { window, 511, 0.00094096316f },
    };

    PreparedLfo prepared;

    // EXPECT_FLOAT_EQ accepts a difference of up to four units in the last place, which leaves
    // room for maths libraries that round differently.
    for (const auto& c : cases)
        EXPECT_FLOAT_EQ (prepared.entry (c.table, c.index), c.value) << "table " << c.table << ", entry " << c.index;
}

TEST (LfoWavetableTest, PhaseAdvancesByRateTimesTableSizeOverTheSampleRate)
{
    struct Case { float sampleRate; float rate; double increment; };
    const Case cases[] = { { 48000.0f, 2.0f, 2.0 * 512.0 / 48000.0 }, { 44100.0f, 20.0f, 0.232199546 },
                           { 96000.0f, 0.1f, 0.1f * 512.0 / 96000.0 } };

    for (const auto& c : cases)
    {
        PreparedLfo prepared (c.sampleRate);
        // The samples are not zero, so no run of zeros can restart the phase during the count.
        std::vector<float> samples (1000, 0.5f);
        prepared.lfo.process (samples.data(), samples.data(), 0, (int) samples.size(), c.rate);

        EXPECT_NEAR (prepared.lfo.getPhaseIncrement(), c.increment, 1.0e-9) << c.rate << " Hz";
        // None of the cases gets as far as a wrap: the fastest reaches 1000 * 0.2322 = 232.2 of
        // 512. The tolerance covers the rounding of 1000 additions.
        EXPECT_NEAR (prepared.lfo.getPhase(), std::fmod (1000.0 * c.increment, 512.0), 1.0e-6);
    }
}

namespace
{
    // Feeds the input through in blocks of the given size (0: all of it in one call), as a host would.
    void processInBlocks (LfoWavetable& lfo, const std::vector<float>& input, std::vector<float>& output,
                          int shape, float rate, int blockSize)
    {
        const auto total = (int) input.size();
        // An empty input with block size 0 gives a step of 0, but the loop below then never
        // starts. The last block may be shorter than the rest.
        const auto step = blockSize > 0 ? blockSize : total;

        for (int start = 0; start < total; start += step)
            lfo.process (input.data() + start, output.data() + start, shape, juce::jmin (step, total - start), rate);
    }

    // Signals without a single exactly-zero sample.
    enum class Signal { slowSine, noise, sweep };

    std::vector<float> makeZeroFreeSignal (Signal signal, size_t length)
    {
        std::vector<float> samples (length);
        // The fixed seed keeps the noise the same from run to run.
        juce::Random random (17);

        for (size_t k = 0; k < length; ++k)
        {
            const auto time = (double) k / 48000.0;

            if (signal == Signal::slowSine)
                samples[k] = 0.25f + 0.5f * std::sin (0.001f * (float) k);
            else if (signal == Signal::noise)
                samples[k] = random.nextFloat() * 2.0f - 1.0f;
            else
                samples[k] = (float) (0.7 * std::sin (juce::MathConstants<double>::twoPi * (20.0 + 4000.0 * time) * time));

            // The sweep starts with sin (0) = 0, so at least that sample is replaced.
            if (samples[k] == 0.0f)
                samples[k] = 1.0e-3f;
        }

        return samples;
    }

    class LfoOutputTest : public testing::TestWithParam<std::tuple<Signal, int>> {};
}

TEST_P (LfoOutputTest, IsInputTimesWindowTimesShapeScaledForTheLastTwo)
{
    const auto [signal, shape] = GetParam();
    // Indexed by shape. Entries of notInsane go beyond 2, and the factor 0.2 brings 2.25 down to
    // 0.45.
    const double scales[] = { 1.0, 1.0, 1.0, 1.0, 0.6, 0.2 };
    const auto input = makeZeroFreeSignal (signal, 30000);

    PreparedLfo prepared;
    std::vector<float> output (input.size());
    // 30000 samples at 2 Hz make one and a quarter cycles, so the phase wraps once. Blocks of 509
    // leave a shorter last one and make the phase carry over between calls.
    processInBlocks (prepared.lfo, input, output, shape, 2.0f, 509);

    double phase = 0.0;
    const double increment = 2.0 * 512.0 / 48000.0;
    for (size_t k = 0; k < input.size(); ++k)
    {
        // The phase is cut down to an entry number, with no interpolation between neighbours.
        const auto n = static_cast<int> (phase);
        // The two entries are multiplied in float before the rest is done in double. Another order
        // could round differently and break the exact comparison.
        const auto product = prepared.entry (window, n) * prepared.entry (shape, n);
        const auto expected = static_cast<float> (static_cast<double> (product) * input[k] * scales[shape]);
        ASSERT_EQ (output[k], expected) << "sample " << k;
        // The phase moves after the sample is computed, so the first sample reads entry 0.
        phase = std::fmod (increment + phase, 512.0);
    }
}

INSTANTIATE_TEST_SUITE_P (EveryShape, LfoOutputTest,
                          testing::Combine (testing::Values (Signal::slowSine, Signal::noise, Signal::sweep),
                                            testing::Range (0, LfoWavetable::numShapes)));

namespace
{
    struct SilenceCase
    {
        // Becomes part of the test's name, which may hold only letters, digits and underscores.
        const char* name;
        int zeros;
        // As in processInBlocks, 0 passes the whole input in one call.
        int blockSize;
        // Whether the run is long enough to send the phase back to 0.
        bool restarts;
    };

    class LfoSilenceTest : public testing::TestWithParam<SilenceCase> {};

    // The phase after the given number of steps from 0, one fmod step per sample.
    double phaseAfter (int steps, double increment)
    {
        // The steps are added one at a time because their rounding errors build up, and the result
        // is compared exactly. A single multiplication could end on a slightly different value.
        double phase = 0.0;
        for (int k = 0; k < steps; ++k)
            phase = std::fmod (increment + phase, 512.0);
        return phase;
    }
}

TEST_P (LfoSilenceTest, OnlyARunOfSixtyFourZerosRestartsTheCycle)
{
    const auto& c = GetParam();
    // The 1000 samples before the zeros take the phase to about 21.3, well away from 0, so a
    // restart can be told from no restart.
    constexpr int before = 1000, after = 999;
    const double increment = 2.0 * 512.0 / 48000.0;

    // Zeros of both signs, which must come out as they went in.
    std::vector<float> input ((size_t) (before + c.zeros + after), 0.8f);
    for (int k = 0; k < c.zeros; ++k)
        input[(size_t) (before + k)] = k % 2 == 0 ? 0.0f : -0.0f;

    PreparedLfo prepared;
    // Filled with 9 so that a sample which was never written cannot pass for a silent one.
    std::vector<float> output (input.size(), 9.0f);
    processInBlocks (prepared.lfo, input, output, 1, 2.0f, c.blockSize);

    for (int k = before; k < before + c.zeros; ++k)
    {
        ASSERT_EQ (output[(size_t) k], 0.0f) << k;
        // 0.0f and -0.0f compare equal, so the sign needs a check of its own.
        ASSERT_EQ (std::signbit (output[(size_t) k]), std::signbit (input[(size_t) k])) << k;
    }

    const auto firstAfter = (size_t) (before + c.zeros);
    if (c.restarts)
    {
        // Window entry 0 is 0: at 2 Hz the 47 samples read while the phase is below 1 come out silent.
        for (size_t k = firstAfter; k < firstAfter + 47; ++k)
            ASSERT_EQ (output[k], 0.0f) << k;
        // The next sample is read at phase 47 * 0.02133 = 1.003, which is entry 1, where both
        // window and square are above 0.
        EXPECT_NE (output[firstAfter + 47], 0.0f);
        // Only the 999 samples after the run count: zeros that follow the restart, as in the
        // 5000-sample case, must not move the phase on.
        EXPECT_EQ (prepared.lfo.getPhase(), phaseAfter (after, increment));
    }
    else
    {
        // The zeros advanced the phase like any other sample.
        EXPECT_NE (output[firstAfter], 0.0f);
        EXPECT_EQ (prepared.lfo.getPhase(), phaseAfter (before + c.zeros + after, increment));
    }
}

// 63 and 64 sit on either side of the limit. Small blocks split the run, so the count of zeros
// must survive from call to call: in blocks of 7, the 64 zeros fall as one at the end of a block
// and then nine full blocks.
INSTANTIATE_TEST_SUITE_P (Runs, LfoSilenceTest, testing::Values (
    SilenceCase { "oneZero", 1, 0, false },
    SilenceCase { "sixtyThreeZeros", 63, 0, false },
    SilenceCase { "sixtyThreeZerosInBlocksOfOne", 63, 1, false },
    SilenceCase { "sixtyThreeZerosInBlocksOfSeven", 63, 7, false },
    SilenceCase { "sixtyFourZeros", 64, 0, true },
    SilenceCase { "sixtyFourZerosInBlocksOfOne", 64, 1, true },
    SilenceCase { "sixtyFourZerosInBlocksOfSeven", 64, 7, true },
    SilenceCase { "longSilenceInBlocksOfSeven", 5000, 7, true }),
    [] (const auto& testCase) { return std::string (testCase.param.name); });

namespace
{
    // Inputs with exact zeros inside the signal, as tone generators and 16-bit sources give them.
    enum class ZeroCrossingSignal { sine500HzExactZeros, partials16BitQuiet };

    std::vector<float> makeSignalWithZeros (ZeroCrossingSignal signal, size_t length)
    {
        std::vector<float> samples (length);
        const auto twoPi = juce::MathConstants<double>::twoPi;

        for (size_t k = 0; k < length; ++k)
        {
            const auto time = (double) k / 48000.0;

            if (signal == ZeroCrossingSignal::sine500HzExactZeros)
            {
                // Half a period of 500 Hz is 48 samples: every 48th sample is an exact zero.
                samples[k] = k % 48 == 0 ? 0.0f : (float) (0.125 * std::sin (twoPi * 500.0 * time));
            }
            else
            {
                double sum = 0.0;
                // Five harmonics of 110 Hz, each with amplitude 1 / partial and its own starting
                // phase. The amplitudes add up to 2.283, so dividing by 2.3 below keeps the sum
                // within 1.
                for (int partial = 1; partial <= 5; ++partial)
                    sum += std::sin (twoPi * 110.0 * partial * time + partial) / partial;
                // -60 dBFS, quantised to 16 bits.
                samples[k] = (float) (std::round (sum * 0.001 / 2.3 * 32767.0) / 32768.0);
            }
        }

        return samples;
    }

    class LfoZeroCrossingTest : public testing::TestWithParam<ZeroCrossingSignal> {};
}

TEST_P (LfoZeroCrossingTest, SignalWithZeroCrossingsModulatesAtTheSetRate)
{
    // Four cycles of 24000 samples plus 1000 more, so that the start of the fifth cycle at 96000
    // is still seen.
    const auto input = makeSignalWithZeros (GetParam(), 4 * 24000 + 1000);
    // Without exact zeros in the input the test would prove nothing.
    ASSERT_NE (std::count (input.begin(), input.end(), 0.0f), 0);

    PreparedLfo prepared;
    std::vector<float> output (input.size());
    processInBlocks (prepared.lfo, input, output, 0, 2.0f, 512);

    // The sine shape's gain is negative over the second half of the cycle and exactly 0 at its start, where
    // the window is 0: the cycle starts where the gain leaves the negative side.
    std::vector<size_t> starts;
    float previousGain = 0.0f;
    for (size_t k = 0; k < input.size(); ++k)
    {
        // The gain cannot be recovered from a zero input, so previousGain keeps its value until
        // the next usable sample.
        if (input[k] == 0.0f)
            continue;

        const auto gain = output[k] / input[k];
        if (previousGain < 0.0f && gain >= 0.0f)
            starts.push_back (k);
        previousGain = gain;
    }

    // 2 Hz at 48 kHz: 24 000 samples per cycle, zeros included.
    ASSERT_EQ (starts.size(), 4u);
    // The two samples of slack are needed because a start that falls on a zero input is noticed
    // only at the next nonzero sample. In the 500 Hz sine this happens at 24000, a multiple of 48.
    for (size_t i = 1; i < starts.size(); ++i)
        EXPECT_NEAR ((double) (starts[i] - starts[i - 1]), 24000.0, 2.0) << "cycle " << i;
}

INSTANTIATE_TEST_SUITE_P (Inputs, LfoZeroCrossingTest,
                          testing::Values (ZeroCrossingSignal::sine500HzExactZeros, ZeroCrossingSignal::partials16BitQuiet));

TEST (LfoWavetableTest, ChannelsCountTheirOwnZeros)
{
    // The same signal on two channels, one with 64 zeros in it and the other with 63, processed in turn in
    // blocks of 7 as the processor does: each comes out as if it had been processed alone.
    std::vector<float> inputs[2] = { std::vector<float> (3000, -0.4f), std::vector<float> (3000, -0.4f) };
    std::fill_n (inputs[0].begin() + 1000, 64, 0.0f);
    std::fill_n (inputs[1].begin() + 1000, 63, 0.0f);

    // One object per channel, since phase and zero count live in the object and would mix if
    // shared.
    PreparedLfo channels[2];
    std::vector<float> outputs[2] = { std::vector<float> (3000), std::vector<float> (3000) };
    for (int start = 0; start < 3000; start += 7)
        for (int channel = 0; channel < 2; ++channel)
            channels[channel].lfo.process (inputs[channel].data() + start, outputs[channel].data() + start, 3,
                                           juce::jmin (7, 3000 - start), 2.0f);

    for (int channel = 0; channel < 2; ++channel)
    {
        PreparedLfo alone;
        std::vector<float> expected (3000);
        // Processing everything in one call also shows that the split into blocks of 7 makes no
        // difference.
        alone.lfo.process (inputs[channel].data(), expected.data(), 3, 3000, 2.0f);
        EXPECT_EQ (outputs[channel], expected) << channel;
        EXPECT_EQ (channels[channel].lfo.getPhase(), alone.lfo.getPhase()) << channel;
    }

    // Guards against both channels behaving alike: the first restarts and ends near 1936 * 0.02133
    // = 41.3, while the second runs on to about 64.
    EXPECT_NE (channels[0].lfo.getPhase(), channels[1].lfo.getPhase());
}

TEST (LfoWavetableTest, PrepareAtAnotherRateKeepsTablesAndPhase)
{
    PreparedLfo prepared;
    std::vector<float> samples (777, 0.5f);
    // Moves the phase to about 777 * 0.07467 = 58, so a reset to 0 by prepare() would be noticed.
    prepared.lfo.process (samples.data(), samples.data(), 2, (int) samples.size(), 7.0f);

    const auto phase = prepared.lfo.getPhase();
    std::vector<juce::Array<float>> before;
    for (int table = 0; table <= window; ++table)
        before.push_back (prepared.lfo.getTable (table));

    prepared.lfo.prepare (96000.0f);

    EXPECT_EQ (prepared.lfo.getPhase(), phase);
    for (int table = 0; table <= window; ++table)
        EXPECT_EQ (prepared.lfo.getTable (table), before[(size_t) table]) << table;

    // A call with no samples is enough to bring the step up to date with the new sample rate, and
    // it must leave the phase where it was.
    prepared.lfo.process (samples.data(), samples.data(), 2, 0, 7.0f);
    EXPECT_DOUBLE_EQ (prepared.lfo.getPhaseIncrement(), 7.0 * 512.0 / 96000.0);
    EXPECT_EQ (prepared.lfo.getPhase(), phase);
}

TEST (LfoWavetableTest, PhaseStaysInsideTheTable)
{
    PreparedLfo prepared (8000.0f);
    std::vector<float> samples (100000, -0.3f);
    // The step is 20 * 512 / 8000 = 1.28, so 100000 samples take the phase round the table about
    // 250 times. It must stay below 512 because it is cut down to an entry number.
    prepared.lfo.process (samples.data(), samples.data(), 5, (int) samples.size(), 20.0f);

    EXPECT_GE (prepared.lfo.getPhase(), 0.0);
    EXPECT_LT (prepared.lfo.getPhase(), 512.0);
}

TEST (LfoWavetableTest, PhaseWrapsExactlyLikeFmodAtEveryRate)
{
    // The cases range from about 50 cycles at 8000 Hz to a 0.1 Hz run that never reaches a wrap.
    for (const auto& [sampleRate, rate] : { std::pair { 8000.0f, 20.0f }, std::pair { 48000.0f, 0.1f },
                                            std::pair { 44100.0f, 13.37f }, std::pair { 192000.0f, 20.0f } })
    {
        LfoWavetable lfo;
        lfo.prepare (sampleRate);
        std::vector<float> samples (20000, 0.5f);
        lfo.process (samples.data(), samples.data(), 0, (int) samples.size(), rate);

        // Computed in double from the float rate, since even a tiny difference in the step would
        // grow over 20000 additions and break the exact comparison.
        const double increment = (static_cast<double> (rate) * 512.0) / static_cast<double> (sampleRate);
        double phase = 0.0;
        for (size_t k = 0; k < samples.size(); ++k)
            phase = std::fmod (increment + phase, 512.0);

        EXPECT_EQ (lfo.getPhase(), phase) << rate << " Hz at " << sampleRate;
    }
}
