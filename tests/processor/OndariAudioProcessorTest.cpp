#include "tests/support/ProcessorFixture.h"

#include <cmath>

namespace
{
    using OndariAudioProcessorTest = ProcessorFixture;

    struct LayoutCase
    {
        const char* description;
        juce::AudioChannelSet input, output;
        bool accepted;
    };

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

    for (const auto& c : cases)
        EXPECT_EQ (processor->checkBusesLayoutSupported (makeLayout (c.input, c.output)), c.accepted) << c.description;
}

TEST_F (OndariAudioProcessorTest, AnswersTheHostLikeAnEffectWithOneNamelessProgram)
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

    processor->setCurrentProgram (3);
    processor->changeProgramName (0, "Renamed");
    EXPECT_EQ (processor->getCurrentProgram(), 0);
    for (int index : { 0, 1, -1, 99 })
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
        void (OndariAudioProcessor::*step)();
        float from, to;
    };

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
        const auto normalisedBefore = parameter->getValue();

        (processor.get()->*c.step)();

        // The raw value moves at once; the parameter object follows only through the panel's list.
        EXPECT_EQ (rawValue (c.id), c.to);
        EXPECT_EQ (parameter->getValue(), normalisedBefore);
    }

    setParameter ("tipolfo", 4.0f);
    EXPECT_EQ (processor->getLfoShape(), 4);
}

TEST_F (OndariAudioProcessorTest, RepreparingKeepsTheDryBufferButReplacesTheOversampler)
{
    const auto* dryMemory = processor->getDryBuffer().getReadPointer (0);
    const auto* firstOversampler = processor->getOversampler().getFrameworkOversampler();
    ASSERT_NE (firstOversampler, nullptr);

    prepare();

    EXPECT_EQ (processor->getDryBuffer().getReadPointer (0), dryMemory);
    EXPECT_NE (processor->getOversampler().getFrameworkOversampler(), firstOversampler);
}

TEST_F (OndariAudioProcessorTest, ReportsNoLatencyWhileOversampling)
{
    setParameter ("oversampling", 1.0f);
    setParameter ("tipodistorsion", 1.0f);
    prepare();
    processConstant (0.25f, defaultBlockSize);

    EXPECT_EQ (processor->getLatencySamples(), 0);
}
