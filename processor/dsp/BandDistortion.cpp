#include "processor/dsp/BandDistortion.h"
#include "processor/dsp/DistortionCurves.h"

#include <cmath>

namespace
{
    // At rates of 20 kHz and below some cut-offs reach half the rate, where the Butterworth design is
    // unstable. There each filter takes the limit its response tends to as the cut-off nears half the rate:
    // a low-pass passes everything, a high-pass passes nothing. Below that the designs are as they are.
    bool cutOffFits (double sampleRate, double frequency) noexcept
    {
        return sampleRate > 0.0 && frequency < sampleRate * 0.5;
    }

    juce::IIRCoefficients lowPass (double sampleRate, double frequency)
    {
        if (cutOffFits (sampleRate, frequency))
            return juce::IIRCoefficients::makeLowPass (sampleRate, frequency);

        return { 1.0, 0.0, 0.0, 1.0, 0.0, 0.0 };
    }

    juce::IIRCoefficients highPass (double sampleRate, double frequency)
    {
        if (cutOffFits (sampleRate, frequency))
            return juce::IIRCoefficients::makeHighPass (sampleRate, frequency);

        return { 0.0, 0.0, 0.0, 1.0, 0.0, 0.0 };
    }

    constexpr float bandWeight = 0.33333334f;
}

void BandDistortion::prepareFilters (double sampleRate)
{
    midHighPass.setCoefficients (highPass (sampleRate, 2500.0));
    midLowPass.setCoefficients (lowPass (sampleRate, 5000.0));
    highHighPass.setCoefficients (highPass (sampleRate, 5000.0));
    highLowPass.setCoefficients (lowPass (sampleRate, 10000.0));
    wideLowPass.setCoefficients (lowPass (sampleRate, 10000.0));
}

void BandDistortion::prepare (int numChannels, int samplesPerBlock)
{
    for (auto& band : bandBuffers)
        band.setSize (numChannels, samplesPerBlock);

    // The half-band filters are relative to the rate, which the oversampler does not need.
    wideBandOversampler.prepare (0.0, samplesPerBlock, static_cast<float> (numChannels));
}

void BandDistortion::process (juce::AudioBuffer<float>& buffer, int numSamples, int channel, float amount,
                              bool oversampling) noexcept
{
    for (auto& band : bandBuffers)
        band.makeCopyOf (buffer, true);

    auto& mid = bandBuffers[(size_t) Band::mid];
    auto& high = bandBuffers[(size_t) Band::high];
    auto& wide = bandBuffers[(size_t) Band::wide];
    auto* midSamples = mid.getWritePointer (channel);
    auto* highSamples = high.getWritePointer (channel);
    auto* wideSamples = wide.getWritePointer (channel);

    midHighPass.processSamples (midSamples, numSamples);
    midLowPass.processSamples (midSamples, numSamples);
    highHighPass.processSamples (highSamples, numSamples);
    highLowPass.processSamples (highSamples, numSamples);
    wideLowPass.processSamples (wideSamples, numSamples);

    if (oversampling)
    {
        // Only the wide band runs oversampled, and only there is the drive smoothed.
        juce::dsp::AudioBlock<float> wideBlock (wide);
        auto oversampled = wideBandOversampler.processUp (juce::dsp::ProcessContextReplacing<float> (wideBlock));
        wideBandShaper.processSine (amount, oversampled, channel);
        wideBandOversampler.processDown (juce::dsp::ProcessContextReplacing<float> (wideBlock));

        shapeBand (midSamples, amount, midSamples, numSamples, 2);
        shapeBand (highSamples, amount, highSamples, numSamples, 3);
    }
    else
    {
        shapeBand (midSamples, amount, midSamples, numSamples, 2);
        shapeBand (highSamples, amount, highSamples, numSamples, 3);
        shapeBand (wideSamples, amount, wideSamples, numSamples, 4);
    }

    if (numSamples <= 0)
        return;

    auto* output = buffer.getWritePointer (channel);

    for (const auto* band : { midSamples, highSamples, wideSamples })
        for (int i = 0; i < numSamples; ++i)
            output[i] = output[i] + band[i] * bandWeight;
}

void BandDistortion::shapeBand (float* source, float amount, float* destination, int numSamples, int mode) noexcept
{
    const float drive = DistortionCurves::driveFromAmount (amount);

    for (int i = 0; i < numSamples; ++i)
        source[i] = drive * source[i];

    // The weights and the sum are applied in double to the single-precision sines.
    if (mode == 2 || mode == 3)
    {
        const auto weight = mode == 2 ? 0.8 : 0.6;

        for (int i = 0; i < numSamples; ++i)
            destination[i] = static_cast<float> (static_cast<double> (std::sin (8.0f * source[i])) * weight);
    }
    else
    {
        for (int i = 0; i < numSamples; ++i)
            destination[i] = DistortionCurves::wideBand (source[i]);
    }
}
