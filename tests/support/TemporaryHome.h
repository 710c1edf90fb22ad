#pragma once

#include <juce_core/juce_core.h>

// Points HOME at a fresh empty folder for as long as it lives, so that a test's processor finds its own
// preset folder; puts the previous HOME back and deletes the folder afterwards.
class TemporaryHome
{
public:
    TemporaryHome();
    ~TemporaryHome();

    const juce::File& getFolder() const noexcept { return folder; }
    // Where the preset manager keeps its files under this HOME (no XDG documents folder configured).
    juce::File getPresetFolder() const;

private:
    juce::File folder;
    juce::String previousHome;
    bool hadHome = false;

    JUCE_DECLARE_NON_COPYABLE (TemporaryHome)
};
