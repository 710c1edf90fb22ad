#include "tests/support/TemporaryHome.h"

#include <cstdlib>

TemporaryHome::TemporaryHome()
{
    if (const auto* home = std::getenv ("HOME"))
    {
        hadHome = true;
        previousHome = juce::CharPointer_UTF8 (home);
    }

    // ctest runs the tests of one binary as parallel processes: the name must be unique across them.
    folder = juce::File::getSpecialLocation (juce::File::tempDirectory)
                 .getChildFile ("quelto-home-" + juce::Uuid().toDashedString());
    folder.createDirectory();
    setenv ("HOME", folder.getFullPathName().toRawUTF8(), 1);
}

TemporaryHome::~TemporaryHome()
{
    if (hadHome)
        setenv ("HOME", previousHome.toRawUTF8(), 1);
    else
        unsetenv ("HOME");

    folder.deleteRecursively();
}

juce::File TemporaryHome::getPresetFolder() const
{
    return folder.getChildFile ("Documents").getChildFile ("Orvane Sound Labs").getChildFile ("Quelto");
}
