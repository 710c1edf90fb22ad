#pragma once

#include "processor/dsp/Oversampler.h"
#include "processor/dsp/WaveShaper.h"

#include <juce_audio_basics/juce_audio_basics.h>

#include <array>

// Distortion type 0: three filtered bands of one channel, each driven through a sine curve and added, one
// third each, to the unprocessed signal. The processor owns one per input channel.
class BandDistortion
{
public:
    enum class Band { mid, high, wide };

    BandDistortion() = default;

    void prepareFilters (double sampleRate);
    void prepare (int numChannels, int samplesPerBlock);
    void process (juce::AudioBuffer<float>& buffer, int numSamples, int channel, float amount, bool oversampling) noexcept;

    // The system always passes the same array as source and destination; mode 2 is the mid band's curve,
    // 3 the high band's, 4 the wide band's.
    static void shapeBand (float* source, float amount, float* destination, int numSamples, int mode) noexcept;

    const juce::AudioBuffer<float>& getBandBuffer (Band band) const noexcept { return bandBuffers[(size_t) band]; }
    const Oversampler& getWideBandOversampler() const noexcept { return wideBandOversampler; }
    const WaveShaper& getWideBandShaper() const noexcept { return wideBandShaper; }

private:
    juce::IIRFilter midHighPass, midLowPass, highHighPass, highLowPass, wideLowPass;
    std::array<juce::AudioBuffer<float>, 3> bandBuffers;
    Oversampler wideBandOversampler;
    WaveShaper wideBandShaper;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (BandDistortion)
};
