/*
 * Prepares a processor before each test and passes audio blocks through it in place. SetUp runs
 * prepare with the default rate and block size, and a test that needs others calls prepare again
 * before processing.
 */
#include "tests/support/ProcessorFixture.h"

void ProcessorFixture::SetUp()
{
    processor = std::make_unique<OndariAudioProcessor>();
    prepare();
}

void ProcessorFixture::setParameter (const char* id, float plainValue)
{
    auto* parameter = processor->parameterTree.getParameter (id);
    ASSERT_NE (parameter, nullptr) << id;
    // Maps the plain value to the 0 to 1 range that the host call takes.
    parameter->setValueNotifyingHost (parameter->convertTo0to1 (plainValue));
}

float ProcessorFixture::rawValue (const char* id) const
{
    return processor->parameterTree.getRawParameterValue (id)->load();
}

void ProcessorFixture::useLayout (const juce::AudioChannelSet& set)
{
    juce::AudioProcessor::BusesLayout layout;
    // Input and output get the same set; a refusal by the processor fails the test.
    layout.inputBuses.add (set);
    layout.outputBuses.add (set);
    ASSERT_TRUE (processor->setBusesLayout (layout));
}

void ProcessorFixture::prepare (double sampleRate, int blockSize)
{
    // Stored first, so that code run by prepareToPlay can already query the new rate and block
    // size.
    processor->setRateAndBufferSizeDetails (sampleRate, blockSize);
    processor->prepareToPlay (sampleRate, blockSize);
}

void ProcessorFixture::process (juce::AudioBuffer<float>& buffer)
{
    juce::MidiBuffer midi;
    processor->processBlock (buffer, midi);
}

juce::AudioBuffer<float> ProcessorFixture::processConstant (float value, int numSamples, int numChannels)
{
    juce::AudioBuffer<float> buffer (numChannels, numSamples);
    // A new buffer's samples are not initialised, so each channel is filled.
    for (int channel = 0; channel < numChannels; ++channel)
        juce::FloatVectorOperations::fill (buffer.getWritePointer (channel), value, numSamples);
    process (buffer);
    return buffer;
}
