#include "processor/PresetManager.h"
#include "processor/OndariAudioProcessor.h"

PresetManager::PresetManager (OndariAudioProcessor& processorToUse)
    : processor (processorToUse)
{
}
