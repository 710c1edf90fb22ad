#pragma once

#include <juce_core/juce_core.h>

#include <vector>

// State data that a host or a damaged preset file may hand to setStateInformation: broken framing, text that
// is no state document, and state documents with hostile values. None of it may stop the processor from
// working. Add new documents here.
struct MalformedState
{
    juce::String description;
    juce::MemoryBlock data;
};

std::vector<MalformedState> malformedStates();
