#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

class OndariAudioProcessor;

// Keeps the presets as files in the per-user preset folder and reads and writes the state document.
class PresetManager
{
public:
    explicit PresetManager (OndariAudioProcessor& processorToUse);

private:
    OndariAudioProcessor& processor;
};
