#include <gtest/gtest.h>
#include <juce_gui_basics/juce_gui_basics.h>

#include <cstdlib>
#include <iostream>

#if QUELTO_TESTS_WITH_DISPLAY
 #include <X11/Xlib.h>
#endif

namespace
{
    // Every processor made in a test touches the preset folder under the user's Documents: point HOME at a
    // fresh folder so that no test reads or writes the real one.
    juce::File makeTemporaryHome()
    {
        // ctest runs the tests of one binary as parallel processes: each needs a folder of its own.
        auto home = juce::File::getSpecialLocation (juce::File::tempDirectory)
                        .getChildFile ("quelto-test-home-" + juce::Uuid().toString());
        home.createDirectory();
        setenv ("HOME", home.getFullPathName().toRawUTF8(), 1);
        unsetenv ("XDG_CONFIG_HOME");
        return home;
    }

    // A Debug build logs the framework's failed assertions through its logger (JUCE_LOG_ASSERTIONS): each one
    // fails the test that is running.
    struct AssertionsFailTests : juce::Logger
    {
        void logMessage (const juce::String& message) override
        {
            if (message.startsWith ("JUCE Assertion failure"))
                ADD_FAILURE() << message;
            else
                std::cerr << message << std::endl;
        }
    };
}

int main (int argc, char** argv)
{
    ::testing::InitGoogleTest (&argc, argv);

    const auto home = makeTemporaryHome();

   #if QUELTO_TESTS_WITH_DISPLAY
    // Without a window manager, Xvfb answers some of JUCE's window requests with errors; Xlib's default
    // handler would end the process.
    XSetErrorHandler ([] (Display*, XErrorEvent*) { return 0; });
   #endif

    int result = 0;
    {
        juce::ScopedJuceInitialiser_GUI juce;
        AssertionsFailTests assertions;
        juce::Logger::setCurrentLogger (&assertions);
        result = RUN_ALL_TESTS();
        juce::Logger::setCurrentLogger (nullptr);
    }

    home.deleteRecursively();
    return result;
}
