#pragma once

#include <juce_core/juce_core.h>

#include <array>

// Amplitude modulation of one channel by one of six 512-entry wave tables, tapered by a window table at every
// cycle boundary. The processor owns one per input channel; the phase runs on from block to block.
class LfoWavetable
{
public:
    static constexpr int numShapes = 6;
    // Consecutive exactly-zero input samples that count as digital silence and restart the cycle; a single
    // zero at a crossing of the waveform is not silence.
    static constexpr int silenceLength = 64;

    LfoWavetable() = default;

    void prepare (float newSampleRate);
    // input and output may be the same array.
    void process (const float* input, float* output, int shape, int numSamples, float rate) noexcept;

    // Shapes 0 to 5, then the window as 6.
    const juce::Array<float>& getTable (int index) const noexcept { return tables[(size_t) index]; }
    double getPhase() const noexcept { return phase; }
    double getPhaseIncrement() const noexcept { return phaseIncrement; }

private:
    static float squareEntry (double t) noexcept;
    float windowEntry (double t) const noexcept;
    static double wrapPhase (double phaseToWrap, double size) noexcept;

    std::array<juce::Array<float>, numShapes + 1> tables;
    double sampleRate = 0.0;
    double phase = 0.0;
    double phaseIncrement = 0.0;
    int consecutiveZeros = 0;
    double tableSize = 0.0;
    float windowWidth = 0.2f;
};
