#include "processor/dsp/BandDistortion.h"

void BandDistortion::prepareFilters (double) {}

void BandDistortion::prepare (int, int) {}

void BandDistortion::process (juce::AudioBuffer<float>&, int, int, float, bool) noexcept {}
