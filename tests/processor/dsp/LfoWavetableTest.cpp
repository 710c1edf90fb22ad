#include "processor/dsp/LfoWavetable.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace
{
    enum Table { sine, square, saw, triangle, scratched, notInsane, window };

    struct PreparedLfo
    {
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

    const auto& squareTable = prepared.lfo.getTable (square);
    const auto [lowest, highest] = std::minmax_element (squareTable.begin(), squareTable.end());
    EXPECT_NEAR (*highest, 0.9196, 1.0e-3);
    EXPECT_NEAR (*lowest, -0.9196, 1.0e-3);

    // The sine is built from the shapes' own 2 pi, which is a little short of the real one.
    EXPECT_EQ (prepared.entry (sine, 1), static_cast<float> (std::sin ((1.0 / 512.0) * 6.283184)));
}

TEST (LfoWavetableTest, PhaseAdvancesByRateTimesTableSizeOverTheSampleRate)
{
    struct Case { float sampleRate; float rate; double increment; };
    const Case cases[] = { { 48000.0f, 2.0f, 2.0 * 512.0 / 48000.0 }, { 44100.0f, 20.0f, 0.232199546 },
                           { 96000.0f, 0.1f, 0.1f * 512.0 / 96000.0 } };

    for (const auto& c : cases)
    {
        PreparedLfo prepared (c.sampleRate);
        std::vector<float> samples (1000, 0.5f);
        prepared.lfo.process (samples.data(), samples.data(), 0, (int) samples.size(), c.rate);

        EXPECT_NEAR (prepared.lfo.getPhaseIncrement(), c.increment, 1.0e-9) << c.rate << " Hz";
        EXPECT_NEAR (prepared.lfo.getPhase(), std::fmod (1000.0 * c.increment, 512.0), 1.0e-6);
    }
}

TEST (LfoWavetableTest, OutputIsInputTimesWindowTimesShapeScaledForTheLastTwo)
{
    const double scales[] = { 1.0, 1.0, 1.0, 1.0, 0.6, 0.2 };

    for (int shape = 0; shape < 6; ++shape)
    {
        PreparedLfo prepared;
        std::vector<float> samples (30000);
        for (size_t k = 0; k < samples.size(); ++k)
            samples[k] = 0.25f + 0.5f * std::sin (0.001f * (float) k);
        const auto input = samples;

        prepared.lfo.process (samples.data(), samples.data(), shape, (int) samples.size(), 2.0f);

        double phase = 0.0;
        const double increment = 2.0 * 512.0 / 48000.0;
        for (size_t k = 0; k < samples.size(); ++k)
        {
            const auto n = static_cast<int> (phase);
            const auto product = prepared.entry (window, n) * prepared.entry (shape, n);
            const auto expected = static_cast<float> (static_cast<double> (product) * input[k] * scales[shape]);
            ASSERT_EQ (samples[k], expected) << "shape " << shape << ", sample " << k;
            phase = std::fmod (increment + phase, 512.0);
        }
    }
}

TEST (LfoWavetableTest, ZeroSampleRestartsTheCycle)
{
    PreparedLfo prepared;
    std::vector<float> samples (5000, 0.8f);
    samples[4000] = -0.0f;
    std::vector<float> output (samples.size(), 9.0f);

    prepared.lfo.process (samples.data(), output.data(), 1, (int) samples.size(), 2.0f);

    EXPECT_EQ (output[4000], 0.0f);
    // Window entry 0 is 0: at 2 Hz the 47 samples read while the phase is below 1 come out silent.
    for (size_t k = 4001; k < 4001 + 47; ++k)
        EXPECT_EQ (output[k], 0.0f) << k;
    EXPECT_NE (output[4001 + 47], 0.0f);
    EXPECT_NEAR (prepared.lfo.getPhase(), 999.0 * (2.0 * 512.0 / 48000.0), 1.0e-9);
}

TEST (LfoWavetableTest, PrepareAtAnotherRateKeepsTablesAndPhase)
{
    PreparedLfo prepared;
    std::vector<float> samples (777, 0.5f);
    prepared.lfo.process (samples.data(), samples.data(), 2, (int) samples.size(), 7.0f);

    const auto phase = prepared.lfo.getPhase();
    std::vector<juce::Array<float>> before;
    for (int table = 0; table <= window; ++table)
        before.push_back (prepared.lfo.getTable (table));

    prepared.lfo.prepare (96000.0f);

    EXPECT_EQ (prepared.lfo.getPhase(), phase);
    for (int table = 0; table <= window; ++table)
        EXPECT_EQ (prepared.lfo.getTable (table), before[(size_t) table]) << table;

    prepared.lfo.process (samples.data(), samples.data(), 2, 0, 7.0f);
    EXPECT_DOUBLE_EQ (prepared.lfo.getPhaseIncrement(), 7.0 * 512.0 / 96000.0);
    EXPECT_EQ (prepared.lfo.getPhase(), phase);
}

TEST (LfoWavetableTest, PhaseStaysInsideTheTable)
{
    PreparedLfo prepared (8000.0f);
    std::vector<float> samples (100000, -0.3f);
    prepared.lfo.process (samples.data(), samples.data(), 5, (int) samples.size(), 20.0f);

    EXPECT_GE (prepared.lfo.getPhase(), 0.0);
    EXPECT_LT (prepared.lfo.getPhase(), 512.0);
}

TEST (LfoWavetableTest, PhaseWrapsExactlyLikeFmodAtEveryRate)
{
    for (const auto& [sampleRate, rate] : { std::pair { 8000.0f, 20.0f }, std::pair { 48000.0f, 0.1f },
                                            std::pair { 44100.0f, 13.37f }, std::pair { 192000.0f, 20.0f } })
    {
        LfoWavetable lfo;
        lfo.prepare (sampleRate);
        std::vector<float> samples (20000, 0.5f);
        lfo.process (samples.data(), samples.data(), 0, (int) samples.size(), rate);

        const double increment = (static_cast<double> (rate) * 512.0) / static_cast<double> (sampleRate);
        double phase = 0.0;
        for (size_t k = 0; k < samples.size(); ++k)
            phase = std::fmod (increment + phase, 512.0);

        EXPECT_EQ (lfo.getPhase(), phase) << rate << " Hz at " << sampleRate;
    }
}
