#pragma once

#include "processor/OndariAudioProcessor.h"
#include "processor/ParameterIds.h"

#include <gtest/gtest.h>

// A processor made the way a wrapper makes it, prepared for playback, with helpers to set parameters as a
// host does and to feed it blocks.
class ProcessorFixture : public ::testing::Test
{
protected:
    static constexpr double defaultSampleRate = 48000.0;
    static constexpr int defaultBlockSize = 512;

    void SetUp() override;

    // Sets a parameter to a plain (unnormalised) value as a host would.
    void setParameter (const char* id, float plainValue);
    float rawValue (const char* id) const;

    void useLayout (const juce::AudioChannelSet& set);
    void prepare (double sampleRate = defaultSampleRate, int blockSize = defaultBlockSize);

    // Runs one block in place.
    void process (juce::AudioBuffer<float>& buffer);
    // Runs a block of a constant value on every channel and returns it.
    juce::AudioBuffer<float> processConstant (float value, int numSamples, int numChannels = 2);

    std::unique_ptr<OndariAudioProcessor> processor;
};
