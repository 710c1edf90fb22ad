/*
 * Drives one processor through seeded random host calls and checks that the audio it returns stays
 * finite, then feeds a second processor each malformed state in turn. Every round draws one action
 * from a single random generator, and the processor, its announced rate and block size and the
 * states saved so far carry over to the next round. A failure may therefore depend on the whole
 * sequence before it, and is replayed by running the same seed from round 0. Only the rounds that
 * restore on a second thread can interleave differently between runs.
 */
#include "processor/OndariAudioProcessor.h"
#include "tests/support/MalformedStates.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <thread>

// Random sequences of the calls hosts make, in the orders they make them and in some they should not: run
// by ctest, and in CI under the address and undefined-behaviour sanitizers. QUELTO_FUZZ_SEED and
// QUELTO_FUZZ_ROUNDS pick another run.
namespace
{
    int fromEnvironment (const char* name, int fallback)
    {
        // An unset or empty variable gives the fallback. Text that does not start with a number
        // reads as 0, which for the rounds would mean that nothing runs.
        const auto value = juce::SystemStats::getEnvironmentVariable (name, {});
        return value.isNotEmpty() ? value.getIntValue() : fallback;
    }

    ::testing::AssertionResult isFinite (const juce::AudioBuffer<float>& buffer)
    {
        // Stops at the first NaN or infinity and names its place. An empty buffer passes.
        for (int channel = 0; channel < buffer.getNumChannels(); ++channel)
            for (int i = 0; i < buffer.getNumSamples(); ++i)
                if (! std::isfinite (buffer.getSample (channel, i)))
                    return ::testing::AssertionFailure() << "channel " << channel << ", sample " << i << " of "
                                                         << buffer.getNumSamples() << ": " << buffer.getSample (channel, i);
        return ::testing::AssertionSuccess();
    }

    class HostContractFuzz
    {
    public:
        explicit HostContractFuzz (int seed) : random (seed) {}

        void runRound()
        {
            // The thresholds are cumulative percentages: 40 for processing, 25 for parameters, 10
            // for prepare, 3 for release, 5 for layouts, 12 for states and 5 for states beside
            // audio. A draw of 76, for example, releases. Changing one threshold also changes the
            // share of the next action.
            const auto action = random.nextInt (100);

            if (action < 40)        processBlocks (1 + random.nextInt (4));
            else if (action < 65)   moveParameter();
            else if (action < 75)   prepare();
            else if (action < 78)   processor.releaseResources();
            else if (action < 83)   changeLayout();
            else if (action < 95)   saveOrRestore();
            else                    restoreBesideProcessing();
        }

        juce::String describe() const
        {
            return juce::String (processor.getTotalNumInputChannels()) + " channels, announced block size "
                   + juce::String (announcedBlockSize) + ", rate " + juce::String (sampleRate);
        }

    private:
        void prepare()
        {
            // Often a common rate or a power-of-two size, otherwise anything from 8 to 384 kHz and 1 to 4096.
            static constexpr std::array<double, 4> commonRates { 44100.0, 48000.0, 96000.0, 8000.0 };
            // One draw in three takes a common rate. The others are spread evenly over the
            // logarithm, so low rates are as likely as high ones: a draw of 0.5 gives 8000 *
            // sqrt(48), about 55.4 kHz.
            sampleRate = random.nextInt (3) == 0 ? commonRates[(size_t) random.nextInt (4)]
                                                 : 8000.0 * std::pow (48.0, random.nextDouble());
            // Shifts of 0 to 12 give the powers of two from 1 to 4096. The other branch is
            // logarithmic again, so a draw of 0.5 gives 64 and small blocks come up often.
            announcedBlockSize = random.nextInt (3) == 0 ? 1 << random.nextInt (13)
                                                         : juce::jlimit (1, 4096, (int) std::pow (4096.0, random.nextDouble()));
            // The base class keeps its own copy of rate and block size, which prepareToPlay does
            // not set; hosts store it first, in this order.
            processor.setRateAndBufferSizeDetails (sampleRate, announcedBlockSize);
            processor.prepareToPlay (sampleRate, announcedBlockSize);
        }

        // As hosts change the layout: released, new buses, prepared again; now and then without the prepare.
        void changeLayout()
        {
            processor.releaseResources();
            const auto set = random.nextBool() ? juce::AudioChannelSet::mono() : juce::AudioChannelSet::stereo();
            juce::AudioProcessor::BusesLayout layout;
            layout.inputBuses.add (set);
            layout.outputBuses.add (set);
            processor.setBusesLayout (layout);

            // One time in four the prepare is left out. The blocks that follow then reach a
            // released processor, while announcedBlockSize still holds the value from before.
            if (random.nextInt (4) != 0)
                prepare();
        }

        void moveParameter()
        {
            const auto& parameters = processor.getParameters();
            auto* parameter = parameters[random.nextInt (parameters.size())];
            // Each end of the range gets at least a quarter of the draws, because a plain random
            // float would hardly ever hit exactly 0 or 1.
            const auto pick = random.nextInt (4);
            parameter->setValueNotifyingHost (pick == 0 ? 0.0f : (pick == 1 ? 1.0f : random.nextFloat()));

            // The panels' arrows store straight into the raw values.
            switch (random.nextInt (8))
            {
                case 0: processor.nextDistortionType(); break;
                case 1: processor.previousDistortionType(); break;
                case 2: processor.nextLfoShape(); break;
                case 3: processor.previousLfoShape(); break;
                default: break;
            }
        }

        // The reference points into saved or corpus. Adding to saved can move its elements, so
        // callers use the result at once or copy it.
        const juce::MemoryBlock& pickState()
        {
            // With nothing saved yet the choice falls to the corpus, which also keeps nextInt from
            // being called with 0. Later, half the picks are states this processor wrote itself.
            if (! saved.empty() && random.nextBool())
                return saved[(size_t) random.nextInt ((int) saved.size())];
            return corpus[(size_t) random.nextInt ((int) corpus.size())].data;
        }

        void saveOrRestore()
        {
            if (random.nextInt (3) == 0)
            {
                juce::MemoryBlock state;
                processor.getStateInformation (state);
                // At most eight states are kept. After that a new one overwrites a random slot, so
                // old and recent states stay mixed.
                if (saved.size() < 8)
                    saved.push_back (state);
                else
                    saved[(size_t) random.nextInt (8)] = state;
                return;
            }

            const auto& state = pickState();
            processor.setStateInformation (state.getData(), (int) state.getSize());
        }

        // Hosts save and restore on their own threads while the audio thread runs.
        void restoreBesideProcessing()
        {
            // All six states are picked and copied before the thread starts. The generator and
            // saved are not locked, and processBlocks draws from the same generator while the
            // thread runs.
            std::vector<juce::MemoryBlock> states;
            for (int i = 0; i < 6; ++i)
                states.push_back (pickState());

            std::thread stateThread ([this, &states]
            {
                for (const auto& state : states)
                {
                    processor.setStateInformation (state.getData(), (int) state.getSize());
                    juce::MemoryBlock written;
                    processor.getStateInformation (written);
                }
            });

            // A failed assertion in there returns only from processBlocks, so the join below is
            // still reached. Destroying a thread that was not joined would end the process.
            processBlocks (6);
            stateThread.join();
        }

        void processBlocks (int count)
        {
            const auto numChannels = processor.getTotalNumInputChannels();
            // Blocks may be up to four times as long as announced: after a prepare for 64, up to
            // 256 samples. Before the first prepare the size is 0 and 512 stands in for it.
            const auto longest = 4 * (announcedBlockSize > 0 ? announcedBlockSize : 512);

            for (int block = 0; block < count; ++block)
            {
                // The upper bound of nextInt is exclusive, so the + 1 lets the longest block
                // occur. Zero samples occur as well.
                juce::AudioBuffer<float> buffer (numChannels, random.nextInt (longest + 1));
                fill (buffer);
                juce::MidiBuffer midi;
                processor.processBlock (buffer, midi);
                ASSERT_TRUE (isFinite (buffer)) << describe();
            }
        }

        // Noise, silence, a full-scale square or a quiet sine: finite, within full scale.
        void fill (juce::AudioBuffer<float>& buffer)
        {
            // Drawn once per buffer, so all channels get the same kind of signal; only the noise
            // differs between them.
            const auto kind = random.nextInt (4);

            for (int channel = 0; channel < buffer.getNumChannels(); ++channel)
            {
                auto* samples = buffer.getWritePointer (channel);
                for (int i = 0; i < buffer.getNumSamples(); ++i)
                {
                    switch (kind)
                    {
                        case 0:  samples[i] = random.nextFloat() * 2.0f - 1.0f; break;
                        case 1:  samples[i] = 0.0f; break;
                        // Flips sign every 37 samples, a period of 74 that does not line up with
                        // power-of-two block sizes.
                        case 2:  samples[i] = (i / 37) % 2 == 0 ? 1.0f : -1.0f; break;
                        default: samples[i] = 0.01f * std::sin (0.01f * (float) i); break;
                    }
                }
            }
        }

        juce::Random random;
        OndariAudioProcessor processor;
        const std::vector<MalformedState> corpus = malformedStates();
        std::vector<juce::MemoryBlock> saved;
        double sampleRate = 0.0;
        // Zero until the first prepare, which processBlocks relies on to tell that no size was
        // announced.
        int announcedBlockSize = 0;
    };
}

TEST (HostContractFuzzTest, RandomHostCallSequencesKeepTheOutputFinite)
{
    const auto seed = fromEnvironment ("QUELTO_FUZZ_SEED", 1);
    const auto rounds = fromEnvironment ("QUELTO_FUZZ_ROUNDS", 500);
    HostContractFuzz fuzz (seed);

    for (int round = 0; round < rounds; ++round)
    {
        SCOPED_TRACE ("seed " + std::to_string (seed) + ", round " + std::to_string (round));
        fuzz.runRound();
        // A fatal failure inside a helper ends only that helper. Without this check the remaining
        // rounds would go on and bury the first failure.
        if (::testing::Test::HasFatalFailure())
            return;
    }
}

TEST (HostContractFuzzTest, EveryMalformedStateLeavesTheProcessorWorking)
{
    OndariAudioProcessor processor;
    // Prepared once and then used for all states, so damage left by one state can also show up
    // under a later one.
    processor.prepareToPlay (48000.0, 512);

    for (const auto& state : malformedStates())
    {
        SCOPED_TRACE (state.description);
        processor.setStateInformation (state.data.getData(), (int) state.data.getSize());

        for (auto* parameter : processor.getParameters())
        {
            const auto value = parameter->getValue();
            // A NaN fails both comparisons, so it is reported here just like a value outside the
            // range.
            EXPECT_TRUE (value >= 0.0f && value <= 1.0f) << parameter->getName (32) << ": " << value;
        }

        juce::AudioBuffer<float> buffer (2, 512);
        for (int channel = 0; channel < 2; ++channel)
            for (int i = 0; i < 512; ++i)
                buffer.setSample (channel, i, 0.8f * std::sin (0.05f * (float) i));
        juce::MidiBuffer midi;
        processor.processBlock (buffer, midi);
        EXPECT_TRUE (isFinite (buffer));
    }
}
