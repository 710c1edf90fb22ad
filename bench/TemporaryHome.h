#pragma once

#include <juce_core/juce_core.h>

#include <cstdlib>

// A processor touches the preset folder under the user's Documents: a benchmark points HOME at a fresh
// folder of its own, away from the real one, and deletes it when it ends.
inline juce::File makeTemporaryHome()
{
    auto home = juce::File::getSpecialLocation (juce::File::tempDirectory)
                    .getNonexistentChildFile ("quelto-bench-home", {}, false);
    home.createDirectory();
    setenv ("HOME", home.getFullPathName().toRawUTF8(), 1);
    unsetenv ("XDG_CONFIG_HOME");
    return home;
}
