/*
 * Runs the processor at nine sample rates and fails on the first output sample that is NaN,
 * infinite or denormal. Each rate goes through nine configurations in turn: the distortion stage
 * off once, then four types, each without and with oversampling. The processor is prepared once
 * per rate and not again between configurations, so the settings change on a running processor.
 * Every configuration gets 20 blocks each of noise, a full-scale square wave and silence,
 * processed in place and then read back.
 */
#include "tests/support/ProcessorFixture.h"

#include <cmath>

namespace
{
    enum class Input { noise, silence, fullScale };

    struct Configuration
    {
        int type;         // -1: distortion stage off
        bool oversampling;
        bool lfo;
    };

    // Finite and free of denormals: checked on every sample the processor puts out.
    bool isSane (float sample) noexcept
    {
        // Zero is classified as FP_ZERO and passes. The smallest normal float is about 1.18e-38; a
        // non-zero value closer to zero than that fails.
        return std::isfinite (sample) && std::fpclassify (sample) != FP_SUBNORMAL;
    }

    class OutputSanityTest : public ProcessorFixture,
                             public ::testing::WithParamInterface<double>
    {
    protected:
        // The running phase lets the square wave go on across block borders without a jump. It
        // moves only after both channels are written, so they carry the same wave: samples 0 to 23
        // are 1, 24 to 47 are -1, which makes 1000 Hz at 48000 Hz. Noise is drawn per sample and
        // differs between the channels.
        void fill (juce::AudioBuffer<float>& buffer, Input input, juce::Random& random, int& phase)
        {
            for (int channel = 0; channel < buffer.getNumChannels(); ++channel)
            {
                for (int i = 0; i < buffer.getNumSamples(); ++i)
                {
                    float value = 0.0f;
                    if (input == Input::noise)
                        value = random.nextFloat() * 2.0f - 1.0f;
                    else if (input == Input::fullScale)
                        value = ((phase + i) / 24) % 2 == 0 ? 1.0f : -1.0f;
                    buffer.setSample (channel, i, value);
                }
            }
            phase += buffer.getNumSamples();
        }
    };
}

TEST_P (OutputSanityTest, OutputIsFiniteAndFreeOfDenormals)
{
    const auto sampleRate = GetParam();
    prepare (sampleRate, defaultBlockSize);

    std::vector<Configuration> configurations { { -1, false, true } };
    for (int type = 0; type < 4; ++type)
        for (bool oversampling : { false, true })
            configurations.push_back ({ type, oversampling, true });

    setParameter (ParameterIds::distorsion, 100.0f);
    setParameter (ParameterIds::drywet, 100.0f);
    setParameter (ParameterIds::volumen, 24.0f);

    // The fixed seed repeats the same noise in every run, so a failure can be reproduced.
    juce::Random random (11);
    int phase = 0;

    for (const auto& configuration : configurations)
    {
        setParameter (ParameterIds::distorsionBoton, configuration.type >= 0 ? 1.0f : 0.0f);
        // The choice has no index -1, so type -1 is sent as 0; the switch set just before keeps
        // the stage off.
        setParameter (ParameterIds::tipodistorsion, (float) juce::jmax (0, configuration.type));
        setParameter (ParameterIds::oversampling, configuration.oversampling ? 1.0f : 0.0f);
        setParameter (ParameterIds::lfoboton, configuration.lfo ? 1.0f : 0.0f);

        // Silence last, so that decaying filter and oversampler tails are checked too.
        for (auto input : { Input::noise, Input::fullScale, Input::silence })
        {
            for (int block = 0; block < 20; ++block)
            {
                juce::AudioBuffer<float> buffer (2, defaultBlockSize);
                fill (buffer, input, random, phase);
                process (buffer);

                for (int channel = 0; channel < 2; ++channel)
                    for (int i = 0; i < defaultBlockSize; ++i)
                        ASSERT_TRUE (isSane (buffer.getSample (channel, i)))
                            << sampleRate << " Hz, type " << configuration.type << ", oversampling "
                            << configuration.oversampling << ", input " << (int) input << ", block " << block
                            << ", channel " << channel << ", sample " << i << ": " << buffer.getSample (channel, i);
            }
        }
    }
}

// The host rates, and the low rates where the band distortion's cut-offs reach half the rate.
INSTANTIATE_TEST_SUITE_P (HostRates, OutputSanityTest,
                          ::testing::Values (44100.0, 48000.0, 96000.0, 192000.0, 22050.0,
                                             20000.0, 16000.0, 11025.0, 8000.0));
