/*
 * Checks what the processor promises its host: accepted layouts, fixed answers, channel slots,
 * stepping, latency and its behaviour after unusual prepares. The first group runs on the
 * processor that the shared fixture supplies. The parameterised group builds its own processors,
 * because it has to control whether and how each one was prepared, and compares their output
 * sample by sample with the input or with a normally prepared reference.
 */
#include "tests/support/ProcessorFixture.h"

#include <cmath>
#include <limits>

namespace
{
    using OndariAudioProcessorTest = ProcessorFixture;

    struct LayoutCase
    {
        const char* description;
        juce::AudioChannelSet input, output;
        bool accepted;
    };

    // One bus in each direction, the shape in which the processor is asked about every layout
    // here.
    juce::AudioProcessor::BusesLayout makeLayout (const juce::AudioChannelSet& input, const juce::AudioChannelSet& output)
    {
        juce::AudioProcessor::BusesLayout layout;
        layout.inputBuses.add (input);
        layout.outputBuses.add (output);
        return layout;
    }
}

TEST_F (OndariAudioProcessorTest, AcceptsOnlyMonoAndStereoWithMatchingInput)
{
    const LayoutCase cases[] = {
        { "stereo in, stereo out", juce::AudioChannelSet::stereo(), juce::AudioChannelSet::stereo(), true },
        { "mono in, mono out", juce::AudioChannelSet::mono(), juce::AudioChannelSet::mono(), true },
        { "mono in, stereo out", juce::AudioChannelSet::mono(), juce::AudioChannelSet::stereo(), false },
        { "stereo in, mono out", juce::AudioChannelSet::stereo(), juce::AudioChannelSet::mono(), false },
        { "disabled in, stereo out", juce::AudioChannelSet::disabled(), juce::AudioChannelSet::stereo(), false },
        { "5.1 in, 5.1 out", juce::AudioChannelSet::create5point1(), juce::AudioChannelSet::create5point1(), false },
        { "quadro in, quadro out", juce::AudioChannelSet::quadraphonic(), juce::AudioChannelSet::quadraphonic(), false },
    };

    // Only asks whether the layout would be accepted and does not apply it, so the cases cannot
    // influence each other.
    for (const auto& c : cases)
        EXPECT_EQ (processor->checkBusesLayoutSupported (makeLayout (c.input, c.output)), c.accepted) << c.description;
}

TEST_F (OndariAudioProcessorTest, AnswersTheHostLikeAnEffectWithOneNamedProgram)
{
    EXPECT_EQ (processor->getName(), "Quelto");
    EXPECT_FALSE (processor->acceptsMidi());
    EXPECT_FALSE (processor->producesMidi());
    EXPECT_FALSE (processor->isMidiEffect());
    EXPECT_TRUE (processor->hasEditor());
    EXPECT_EQ (processor->getTailLengthSeconds(), 0.0);
    EXPECT_FALSE (processor->supportsDoublePrecisionProcessing());
    EXPECT_EQ (processor->getNumPrograms(), 1);
    EXPECT_EQ (processor->getCurrentProgram(), 0);

    // Both calls must have no effect: the program index stays 0 and the name checked below is
    // still the original one.
    processor->setCurrentProgram (3);
    processor->changeProgramName (0, "Renamed");
    EXPECT_EQ (processor->getCurrentProgram(), 0);
    // Hosts and validators list the one program by its name.
    EXPECT_EQ (processor->getProgramName (0), "Quelto");
    // Just past the end, negative and far out: every index but 0 must give an empty name and not
    // fail.
    for (int index : { 1, -1, 99 })
        EXPECT_TRUE (processor->getProgramName (index).isEmpty()) << index;

    EXPECT_EQ (processor->getBusCount (true), 1);
    EXPECT_EQ (processor->getBusCount (false), 1);
    EXPECT_EQ (processor->getBus (true, 0)->getName(), "Input");
    EXPECT_EQ (processor->getBus (false, 0)->getName(), "Output");
    EXPECT_EQ (processor->getBus (true, 0)->getDefaultLayout(), juce::AudioChannelSet::stereo());
}

TEST_F (OndariAudioProcessorTest, FillsOneSlotPerDefaultInputChannel)
{
    for (int slot = 0; slot < OndariAudioProcessor::maxChannelSlots; ++slot)
    {
        // The default layout is stereo, so slots 0 and 1 hold objects and any slot beyond them
        // stays null in all four arrays.
        const bool filled = slot < 2;
        EXPECT_EQ (processor->getGainStage (slot) != nullptr, filled) << slot;
        EXPECT_EQ (processor->getLfo (slot) != nullptr, filled) << slot;
        EXPECT_EQ (processor->getDryWetMixer (slot) != nullptr, filled) << slot;
        EXPECT_EQ (processor->getBandDistortion (slot) != nullptr, filled) << slot;
    }
}

TEST_F (OndariAudioProcessorTest, MonoUsesSlotZeroOnlyAndKeepsSlotOne)
{
    useLayout (juce::AudioChannelSet::mono());
    prepare();

    // The constant input gives the smoothers of slot 0 time to leave 0. Slot 1 keeps its objects
    // in mono, but its smoothed values still at 0 show that processing did not touch them.
    processConstant (0.5f, 256, 1);

    ASSERT_NE (processor->getGainStage (1), nullptr);
    EXPECT_GT (processor->getGainStage (0)->getSmoothedGain(), 0.0f);
    EXPECT_EQ (processor->getGainStage (1)->getSmoothedGain(), 0.0f);
    EXPECT_GT (processor->getDryWetMixer (0)->getSmoothedMix(), 0.0f);
    EXPECT_EQ (processor->getDryWetMixer (1)->getSmoothedMix(), 0.0f);
}

TEST_F (OndariAudioProcessorTest, SteppingWrapsAroundAtBothEnds)
{
    struct StepCase
    {
        const char* id;
        // A pointer to a member function, so that one loop can run all four stepping methods.
        void (OndariAudioProcessor::*step)();
        float from, to;
    };

    // Types run from 0 to 3 and shapes from 0 to 5. Each method is tried at the end where it
    // wraps, such as 0 back to 3, and once in the middle, such as 2 back to 1.
    const StepCase cases[] = {
        { "tipodistorsion", &OndariAudioProcessor::previousDistortionType, 0.0f, 3.0f },
        { "tipodistorsion", &OndariAudioProcessor::previousDistortionType, 2.0f, 1.0f },
        { "tipodistorsion", &OndariAudioProcessor::nextDistortionType, 3.0f, 0.0f },
        { "tipodistorsion", &OndariAudioProcessor::nextDistortionType, 1.0f, 2.0f },
        { "tipolfo", &OndariAudioProcessor::previousLfoShape, 0.0f, 5.0f },
        { "tipolfo", &OndariAudioProcessor::previousLfoShape, 4.0f, 3.0f },
        { "tipolfo", &OndariAudioProcessor::nextLfoShape, 5.0f, 0.0f },
        { "tipolfo", &OndariAudioProcessor::nextLfoShape, 2.0f, 3.0f },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (juce::String (c.id) + " from " + juce::String (c.from));
        setParameter (c.id, c.from);
        auto* parameter = processor->parameterTree.getParameter (c.id);
        // Taken after the start value is set and before the step, so the last check of the loop
        // sees a change made by the step alone.
        const auto normalisedBefore = parameter->getValue();

        (processor.get()->*c.step)();

        // The raw value moves at once; the parameter object follows only through the panel's list.
        EXPECT_EQ (rawValue (c.id), c.to);
        EXPECT_EQ (parameter->getValue(), normalisedBefore);
    }

    // The shape is also read through the processor's own getter, which gives the raw float 4.0 as
    // the integer 4.
    setParameter ("tipolfo", 4.0f);
    EXPECT_EQ (processor->getLfoShape(), 4);
}

TEST_F (OndariAudioProcessorTest, RepreparingKeepsTheDryBufferButReplacesTheOversampler)
{
    // Addresses are compared, not contents: an unchanged pointer shows that preparing again did
    // not reallocate the buffer.
    const auto* dryMemory = processor->getDryBuffer().getReadPointer (0);
    const auto* firstOversampler = processor->getOversampler().getFrameworkOversampler();
    // If this were null, the comparison after the second prepare would pass for any new object and
    // show nothing about a replacement.
    ASSERT_NE (firstOversampler, nullptr);

    prepare();

    EXPECT_EQ (processor->getDryBuffer().getReadPointer (0), dryMemory);
    // The addresses are sure to differ only if the new oversampler is built while the old one
    // still exists, since freed memory may be handed out again at the same place.
    EXPECT_NE (processor->getOversampler().getFrameworkOversampler(), firstOversampler);
}

TEST_F (OndariAudioProcessorTest, ReportsNoLatencyWhileOversampling)
{
    setParameter ("oversampling", 1.0f);
    setParameter ("tipodistorsion", 1.0f);
    prepare();
    // A block is run before the latency is read, so a value reported during processing would be
    // caught as well as one set by the prepare.
    processConstant (0.25f, defaultBlockSize);

    EXPECT_EQ (processor->getLatencySamples(), 0);
}

namespace
{
    struct PrepareCase
    {
        const char* description;
        // When false, prepareToPlay is not called at all and the rate and block size of the case
        // go unused.
        bool prepared;
        double sampleRate;
        int blockSize;
        // True when the chain has to run after this prepare, false when blocks have to come back
        // unchanged.
        bool processes;
    };

    struct DistortionSetting
    {
        int type;
        bool oversampling;
    };

    class OndariAudioProcessorPrepareTest : public ::testing::TestWithParam<PrepareCase>
    {
    protected:
        // Returns the processor unprepared; whether and how to prepare it is up to the test.
        static std::unique_ptr<OndariAudioProcessor> makeProcessor (const DistortionSetting& setting)
        {
            auto processor = std::make_unique<OndariAudioProcessor>();
            for (const auto& [id, value] : { std::pair<const char*, float> { ParameterIds::tipodistorsion, (float) setting.type },
                                             std::pair<const char*, float> { ParameterIds::oversampling, setting.oversampling ? 1.0f : 0.0f } })
            {
                auto* parameter = processor->parameterTree.getParameter (id);
                // setValueNotifyingHost takes a value from 0 to 1, so the plain value, such as
                // type 3, is converted through the parameter's own range first.
                parameter->setValueNotifyingHost (parameter->convertTo0to1 (value));
            }
            return processor;
        }

        static juce::AudioBuffer<float> sine (int numSamples)
        {
            juce::AudioBuffer<float> buffer (2, numSamples);
            for (int channel = 0; channel < 2; ++channel)
                for (int i = 0; i < numSamples; ++i)
                    buffer.setSample (channel, i, 0.5f * std::sin (0.05f * (float) i));
            return buffer;
        }

        // Several short blocks, so that any block size the processor settles on holds them whole.
        static juce::AudioBuffer<float> processInBlocks (OndariAudioProcessor& processor, juce::AudioBuffer<float> buffer)
        {
            // The buffer came in by value, so the caller's input stays intact for the comparison
            // afterwards.
            juce::MidiBuffer midi;
            for (int start = 0; start < buffer.getNumSamples(); start += 64)
            {
                // This constructor refers to the given channel memory and does not copy it, so
                // processBlock writes straight into buffer. For 1000 samples there are 15 blocks
                // of 64 and a last one of 40, which jmin cuts to fit.
                juce::AudioBuffer<float> block (buffer.getArrayOfWritePointers(), buffer.getNumChannels(), start,
                                                juce::jmin (64, buffer.getNumSamples() - start));
                processor.processBlock (block, midi);
            }
            return buffer;
        }
    };
}

// Without a prepare that gives a usable sample rate there is nothing to run the chain at: blocks come back
// unchanged. A missing block size only sizes the working buffers, so the chain runs as with a real one.
TEST_P (OndariAudioProcessorPrepareTest, WorksOrPassesThroughWhateverTheHostPrepared)
{
    const auto& c = GetParam();

    // Covers the first type with and without oversampling and the second type with it, so a bad
    // prepare meets both the plain and the oversampled path.
    for (const auto& setting : { DistortionSetting { 0, false }, DistortionSetting { 1, true }, DistortionSetting { 0, true } })
    {
        SCOPED_TRACE (juce::String ("type ") + juce::String (setting.type) + (setting.oversampling ? ", oversampling" : ""));
        // A new processor for each setting, because the one before may have been given a usable
        // prepare at the end of its pass.
        auto processor = makeProcessor (setting);
        if (c.prepared)
            processor->prepareToPlay (c.sampleRate, c.blockSize);

        const auto input = sine (1000);
        const auto output = processInBlocks (*processor, input);

        if (! c.processes)
        {
            // Compared exactly: passing through means that the samples are untouched, not merely
            // close.
            for (int channel = 0; channel < 2; ++channel)
                for (int i = 0; i < input.getNumSamples(); ++i)
                    ASSERT_EQ (output.getSample (channel, i), input.getSample (channel, i)) << "channel " << channel << ", sample " << i;

            // A usable prepare brings the chain back.
            processor->prepareToPlay (48000.0, 512);
            const auto afterPrepare = processInBlocks (*processor, input);
            // The last sample is used because the fade-in has had the whole signal to progress.
            // The input there is about -0.16, so a change in level can show; at a zero crossing it
            // might not.
            EXPECT_NE (afterPrepare.getSample (0, 999), input.getSample (0, 999));
            continue;
        }

        // The reference gets the same rate and setting but a block size of 512. Exact equality
        // then shows that a block size of 0 or -64 changes no sample, given that the blocks sent
        // are at most 64 long.
        auto reference = makeProcessor (setting);
        reference->prepareToPlay (c.sampleRate, 512);
        const auto expected = processInBlocks (*reference, input);

        for (int channel = 0; channel < 2; ++channel)
            for (int i = 0; i < input.getNumSamples(); ++i)
                ASSERT_EQ (output.getSample (channel, i), expected.getSample (channel, i)) << "channel " << channel << ", sample " << i;
    }
}

// Each case runs with all three settings. The rate 1.0e-300 is positive as a double but becomes 0
// as a float, so a check for a positive double alone would let it through. The last two cases have
// a good rate and only a bad block size, so they are expected to process.
INSTANTIATE_TEST_SUITE_P (HostPrepares, OndariAudioProcessorPrepareTest,
                          ::testing::Values (PrepareCase { "never prepared", false, 0.0, 0, false },
                                             PrepareCase { "rate 0", true, 0.0, 512, false },
                                             PrepareCase { "negative rate", true, -48000.0, 512, false },
                                             PrepareCase { "rate NaN", true, std::nan (""), 512, false },
                                             PrepareCase { "rate infinite", true, std::numeric_limits<double>::infinity(), 512, false },
                                             PrepareCase { "rate below a float", true, 1.0e-300, 512, false },
                                             PrepareCase { "rate and block size 0", true, 0.0, 0, false },
                                             PrepareCase { "block size 0", true, 48000.0, 0, true },
                                             PrepareCase { "negative block size", true, 44100.0, -64, true }),
                          [] (const auto& info)
                          {
                              // GoogleTest accepts only letters, digits and underscores in these
                              // names, so "rate NaN" becomes "rate_NaN". A new description has to
                              // keep to such characters and spaces, and differ from the others, as
                              // names must be unique.
                              return juce::String (info.param.description).replaceCharacter (' ', '_').toStdString();
                          });
