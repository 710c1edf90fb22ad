#include "processor/dsp/WaveShaper.h"

void WaveShaper::process (float, int, juce::dsp::AudioBlock<float>, int) noexcept {}

void WaveShaper::processSine (float, juce::dsp::AudioBlock<float>, int) noexcept {}
