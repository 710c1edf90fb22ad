/*
 * Feeds constants and noise through the audio processor and compares its output with closed
 * formulas or with a second signal path. With the effects off, the gain closes 0.002 of its
 * distance per sample, so expected values come from powers of 0.998. With effects on, the same
 * noise also runs through a reference, either stages wired by hand or a second processor fed in
 * short slices, and both must agree bit for bit. Stages and glides keep state between blocks, so
 * both sides must start fresh and see the same samples in the same order.
 */
#include "tests/support/ProcessorFixture.h"

#include <cmath>

namespace
{
    // The chain with both effect stages off: what is left is the copy, the mix and the gain.
    class ProcessingChainTest : public ProcessorFixture
    {
    protected:
        void SetUp() override
        {
            ProcessorFixture::SetUp();
            setParameter (ParameterIds::distorsionBoton, 0.0f);
            setParameter (ParameterIds::lfoboton, 0.0f);
        }

        // Runs enough blocks of a constant for every glide to settle, and returns the last sample. The float
        // glide stalls a few hundred ulps short of its target, where 0.002 of the distance rounds away.
        float settle (float input, int channel = 0)
        {
            // Gliding from a gain of 1 to 0.001 within a relative 5e-5 means closing the distance
            // to 5e-8, which 0.998^n reaches after about 8400 samples. Forty blocks cover that as
            // long as defaultBlockSize is at least 210.
            juce::AudioBuffer<float> last;
            for (int block = 0; block < 40; ++block)
                last = processConstant (input, defaultBlockSize);
            return last.getSample (channel, defaultBlockSize - 1);
        }
    };
}

TEST_F (ProcessingChainTest, FirstBlockFadesInFromSilence)
{
    const auto output = processConstant (1.0f, 1000);

    // A fresh instance's gain starts at 0 and closes 0.002 of the distance per sample.
    for (int k : { 1, 2, 500, 1000 })
    {
        // After k steps from 0 toward 1 the remaining distance is 0.998^k, so the gain is 0.002 at
        // sample 1, 0.003996 at sample 2, about 0.6325 at 500 and 0.8649 at 1000. This relies on
        // volumen being 0 dB by default.
        const auto expected = 1.0 - std::pow (0.998, k);
        for (int channel = 0; channel < 2; ++channel)
            EXPECT_NEAR (output.getSample (channel, k - 1), expected, 1.0e-5) << "sample " << k;
    }

    // The first sample must match exactly: it shows that the gain takes its step before it is
    // applied, and that the product is formed in double and rounded to float once.
    EXPECT_EQ (output.getSample (0, 0), static_cast<float> (0.002 * 1.0f));
}

TEST_F (ProcessingChainTest, SettledGainFollowsTheDecibelValue)
{
    // Linear gain is 10^(dB/20), so -60 gives 10^-3 and 24 gives 10^1.2. The cases share one
    // processor, and each glide starts from the gain the case before it left.
    const std::pair<float, double> cases[] = { { 0.0f, 1.0 }, { -60.0f, 0.001 }, { 24.0f, 15.848932 }, { -6.0f, 0.501187 } };

    for (const auto& [decibels, linear] : cases)
    {
        setParameter (ParameterIds::volumen, decibels);
        // The tolerance scales with the expected value. An absolute one wide enough for 24 dB
        // would accept nearly anything at -60 dB.
        EXPECT_NEAR (settle (0.5f), 0.5 * linear, 0.5 * linear * 5.0e-5) << decibels << " dB";
    }
}

TEST_F (ProcessingChainTest, GainChangeGlidesInsteadOfJumping)
{
    // The gain has to rest at 1 before the change, because both expected values below start from
    // there.
    settle (1.0f);
    setParameter (ParameterIds::volumen, -60.0f);

    const auto output = processConstant (1.0f, 500);

    // One step of 0.002 toward 0.001 from 1.
    EXPECT_NEAR (output.getSample (0, 0), 1.0 - 0.002 * (1.0 - 0.001), 2.0e-5);
    // After 500 steps 0.998^500, about 0.3675, of the distance is left, which puts the gain near
    // 0.3681.
    EXPECT_NEAR (output.getSample (0, 499), 0.001 + 0.999 * std::pow (0.998, 500), 1.0e-5);
}

TEST_F (ProcessingChainTest, WithoutEffectsTheMixLeavesTheSignalAlone)
{
    // Wet and dry hold the same samples here, so a crossfade whose weights add up to one returns
    // the input at any mix.
    for (float mix : { 0.0f, 37.5f, 100.0f })
    {
        setParameter (ParameterIds::drywet, mix);
        EXPECT_NEAR (settle (0.3f), 0.3f, 0.3f * 5.0e-5f) << mix;
    }
}

TEST_F (ProcessingChainTest, EmptyBlockLeavesEveryGlideAlone)
{
    // Stops the gain partway, near 0.181. A single further step would move it by about 0.0016, so
    // a glide that advanced on an empty block would show below.
    processConstant (1.0f, 100);
    const auto gain = processor->getGainStage (0)->getSmoothedGain();
    const auto mix = processor->getDryWetMixer (0)->getSmoothedMix();

    juce::AudioBuffer<float> empty (2, 0);
    process (empty);

    EXPECT_EQ (processor->getGainStage (0)->getSmoothedGain(), gain);
    EXPECT_EQ (processor->getDryWetMixer (0)->getSmoothedMix(), mix);
}

TEST_F (ProcessingChainTest, ChannelsGlideIndependently)
{
    juce::AudioBuffer<float> buffer (2, 300);
    buffer.clear();
    juce::FloatVectorOperations::fill (buffer.getWritePointer (0), 1.0f, 300);
    process (buffer);

    // Silence times any gain stays zero, so a nonzero sample would have leaked over from channel
    // 0.
    EXPECT_FLOAT_EQ (buffer.getSample (1, 299), 0.0f);
    // The gain advances per sample and not per signal level: after 300 samples both channels have
    // taken the same number of steps, although one was silent.
    EXPECT_FLOAT_EQ (processor->getGainStage (0)->getSmoothedGain(), processor->getGainStage (1)->getSmoothedGain());
}

namespace
{
    // Samples lie in [-0.9, 0.9). The generator comes in by reference, so successive calls
    // continue one sequence and a fixed seed repeats the whole run.
    juce::AudioBuffer<float> stereoNoise (juce::Random& random, int numSamples)
    {
        juce::AudioBuffer<float> buffer (2, numSamples);
        for (int channel = 0; channel < 2; ++channel)
            for (int i = 0; i < numSamples; ++i)
                buffer.setSample (channel, i, 0.9f * (random.nextFloat() * 2.0f - 1.0f));
        return buffer;
    }

    // The chain wired by hand from the same DSP blocks, in the order processBlock runs them: the processor
    // must match it bit for bit.
    struct HandWiredChain
    {
        // Only the oversampler, the bands and the LFOs are prepared. Mixers and gains start as
        // constructed, so their glides begin where those of a fresh processor do.
        HandWiredChain (double sampleRate, int blockSize)
        {
            oversampler.prepare (sampleRate, blockSize, 2.0f);
            for (size_t channel = 0; channel < 2; ++channel)
            {
                bands[channel].prepareFilters (sampleRate);
                bands[channel].prepare (2, blockSize);
                lfos[channel].prepare (static_cast<float> (sampleRate));
            }
        }

        // The test fills this by position, so reordering members changes what each value means.
        // The gain member takes the volumen value in decibels, not a linear factor.
        struct Settings
        {
            bool distortion;
            int type;
            float amount;
            bool oversampling;
            bool lfo;
            int shape;
            float rate, mix, gain;
        };

        void process (juce::AudioBuffer<float>& buffer, const Settings& s)
        {
            const auto numSamples = buffer.getNumSamples();
            juce::AudioBuffer<float> dry;
            // The stages below overwrite the buffer in place, so the dry signal must be copied
            // before the first of them runs.
            dry.makeCopyOf (buffer);
            juce::dsp::AudioBlock<float> block (buffer);

            // Type 0 has its own stage, which takes the oversampling switch as an argument. The
            // shared oversampler must not run around it as well.
            if (s.distortion && s.type == 0)
            {
                for (int channel = 0; channel < 2; ++channel)
                    bands[(size_t) channel].process (buffer, numSamples, channel, s.amount, s.oversampling);
            }
            else if (s.distortion && s.oversampling)
            {
                // The shaper changes the upsampled block in place, and processDown then brings the
                // result back into the buffer. Both channels must be shaped before that call,
                // because it handles them together.
                auto up = oversampler.processUp (juce::dsp::ProcessContextReplacing<float> (block));
                for (int channel = 0; channel < 2; ++channel)
                    shaper.process (s.amount, s.type, up, channel);
                oversampler.processDown (juce::dsp::ProcessContextReplacing<float> (block));
            }
            else if (s.distortion)
            {
                for (int channel = 0; channel < 2; ++channel)
                    shaper.process (s.amount, s.type, block, channel);
            }

            // The order matters: the LFO changes only the wet signal, the mixer then blends in the
            // untouched dry copy, and the gain scales the sum.
            for (size_t channel = 0; channel < 2; ++channel)
            {
                auto* samples = buffer.getWritePointer ((int) channel);
                if (s.lfo)
                    lfos[channel].process (samples, samples, s.shape, numSamples, s.rate);
                mixers[channel].process (samples, samples, dry.getReadPointer ((int) channel), numSamples, s.mix);
                gains[channel].process (samples, s.gain, samples, numSamples);
            }
        }

        // One shaper and one oversampler serve both channels. The arrays hold one object per
        // channel, so the state of one channel never reaches the other.
        WaveShaper shaper;
        Oversampler oversampler;
        BandDistortion bands[2];
        LfoWavetable lfos[2];
        DryWetMixer mixers[2];
        GainStage gains[2];
    };

    struct StageCase
    {
        bool distortion;
        int type;
        bool oversampling;
        bool lfo;
        int shape;
    };

    // WithParamInterface adds only the parameter. TestWithParam would bring in a second
    // testing::Test base beside the one the fixture already has.
    class ProcessingChainStagesTest : public ProcessorFixture,
                                      public ::testing::WithParamInterface<StageCase>
    {
    };
}

TEST_P (ProcessingChainStagesTest, StagesRunInTheirOrderThroughTheirBlocks)
{
    const auto& c = GetParam();
    setParameter (ParameterIds::distorsionBoton, c.distortion ? 1.0f : 0.0f);
    setParameter (ParameterIds::tipodistorsion, (float) c.type);
    setParameter (ParameterIds::oversampling, c.oversampling ? 1.0f : 0.0f);
    setParameter (ParameterIds::lfoboton, c.lfo ? 1.0f : 0.0f);
    setParameter (ParameterIds::tipolfo, (float) c.shape);
    setParameter (ParameterIds::distorsion, 73.0f);
    setParameter (ParameterIds::velocidad, 9.5f);
    setParameter (ParameterIds::drywet, 80.0f);
    setParameter (ParameterIds::volumen, -3.0f);

    HandWiredChain chain (defaultSampleRate, defaultBlockSize);
    // The values are read back instead of repeated as literals, because a parameter stores what
    // its conversion to and from 0..1 yields. A difference in the last bit would break the exact
    // comparison.
    const HandWiredChain::Settings settings { c.distortion, c.type, rawValue (ParameterIds::distorsion), c.oversampling, c.lfo,
                                              c.shape, rawValue (ParameterIds::velocidad), rawValue (ParameterIds::drywet),
                                              rawValue (ParameterIds::volumen) };
    juce::Random random (5);

    // The short block in the middle checks that state carries over correctly into and out of a
    // block below the prepared size.
    for (int numSamples : { defaultBlockSize, 200, defaultBlockSize })
    {
        auto buffer = stereoNoise (random, numSamples);
        juce::AudioBuffer<float> expected;
        expected.makeCopyOf (buffer);

        process (buffer);
        {
            // Flushing denormals changes very small results, so the reference needs this mode to
            // match to the last bit.
            juce::ScopedNoDenormals noDenormals;
            chain.process (expected, settings);
        }

        for (int channel = 0; channel < 2; ++channel)
            for (int i = 0; i < numSamples; ++i)
                ASSERT_EQ (buffer.getSample (channel, i), expected.getSample (channel, i)) << "channel " << channel << ", sample " << i;
    }
}

// Each of the types 0 to 3 runs with and without oversampling. The first case leaves both effects
// off with oversampling on, so that switch alone must not alter the signal.
INSTANTIATE_TEST_SUITE_P (Configurations, ProcessingChainStagesTest,
                          ::testing::Values (StageCase { false, 1, true, false, 0 }, StageCase { true, 0, false, false, 0 },
                                             StageCase { true, 0, true, false, 0 }, StageCase { true, 1, false, false, 0 },
                                             StageCase { true, 1, true, true, 4 }, StageCase { true, 2, false, true, 5 },
                                             StageCase { true, 2, true, false, 0 }, StageCase { true, 3, false, true, 1 },
                                             StageCase { true, 3, true, false, 0 }, StageCase { false, 0, false, true, 3 }));

namespace
{
    struct LongBlockCase
    {
        int type;
        bool oversampling;
    };

    class ProcessingChainLongBlockTest : public ::testing::TestWithParam<LongBlockCase>
    {
    protected:
        static constexpr int preparedSize = 64;

        // The LFO switch and the volume are not set here and keep their defaults, on and 0 dB, so
        // the LFO runs in each case.
        static std::unique_ptr<OndariAudioProcessor> makeProcessor (const LongBlockCase& c)
        {
            auto processor = std::make_unique<OndariAudioProcessor>();
            const std::pair<const char*, float> settings[] = {
                { ParameterIds::distorsionBoton, 1.0f }, { ParameterIds::tipodistorsion, (float) c.type },
                { ParameterIds::oversampling, c.oversampling ? 1.0f : 0.0f }, { ParameterIds::distorsion, 73.0f },
                { ParameterIds::tipolfo, 4.0f }, { ParameterIds::velocidad, 9.5f }, { ParameterIds::drywet, 80.0f },
            };
            for (const auto& [id, value] : settings)
            {
                // The host call takes a value in 0..1, so the table's values in parameter units
                // have to be converted first.
                auto* parameter = processor->parameterTree.getParameter (id);
                parameter->setValueNotifyingHost (parameter->convertTo0to1 (value));
            }
            processor->setRateAndBufferSizeDetails (48000.0, preparedSize);
            processor->prepareToPlay (48000.0, preparedSize);
            return processor;
        }
    };
}

// Hosts may send more samples than they announced. Such a block must come out exactly as its samples would
// in consecutive blocks of the announced size.
TEST_P (ProcessingChainLongBlockTest, BlockLongerThanPreparedGivesWhatItsPreparedSizeSlicesGive)
{
    auto whole = makeProcessor (GetParam());
    auto sliced = makeProcessor (GetParam());
    juce::Random random (9);
    juce::MidiBuffer midi;

    // 16384 is 256 full slices. 1000 is 15 slices of 64 and a last one of 40, and it also starts
    // from the state the first block left.
    for (int numSamples : { 16384, 1000 })
    {
        auto buffer = stereoNoise (random, numSamples);
        juce::AudioBuffer<float> expected;
        expected.makeCopyOf (buffer);

        whole->processBlock (buffer, midi);

        for (int start = 0; start < numSamples; start += preparedSize)
        {
            const auto length = juce::jmin (preparedSize, numSamples - start);
            // The slice refers to the memory of the expected buffer and owns none, so processing
            // it writes the result straight into place.
            juce::AudioBuffer<float> slice (expected.getArrayOfWritePointers(), 2, start, length);
            sliced->processBlock (slice, midi);
        }

        for (int channel = 0; channel < 2; ++channel)
            for (int i = 0; i < numSamples; ++i)
                ASSERT_EQ (buffer.getSample (channel, i), expected.getSample (channel, i))
                    << numSamples << " samples, channel " << channel << ", sample " << i;
    }
}

INSTANTIATE_TEST_SUITE_P (EveryType, ProcessingChainLongBlockTest,
                          ::testing::Values (LongBlockCase { 0, false }, LongBlockCase { 0, true },
                                             LongBlockCase { 1, false }, LongBlockCase { 1, true },
                                             LongBlockCase { 2, false }, LongBlockCase { 2, true },
                                             LongBlockCase { 3, false }, LongBlockCase { 3, true }),
                          [] (const auto& info)
                          {
                              // The test framework wants unique names of letters, digits and
                              // underscores, such as type1Oversampled.
                              return "type" + std::to_string (info.param.type) + (info.param.oversampling ? "Oversampled" : "");
                          });
