#include "ExpectedParameters.h"

#include <gtest/gtest.h>
#include <juce_audio_processors/juce_audio_processors.h>
#include <juce_events/juce_events.h>

#include <atomic>
#include <cmath>
#include <cstdlib>
#include <thread>
#include <vector>

// Last: Xlib's macros would clash with the names above.
#include <X11/Xlib.h>

namespace
{
    juce::String bundlePath;

    class Vst3HostTest : public ::testing::Test
    {
    protected:
        void SetUp() override
        {
            juce::OwnedArray<juce::PluginDescription> found;
            format.findAllTypesForFile (found, bundlePath);
            ASSERT_EQ (found.size(), 1) << bundlePath;
            description = *found[0];

            juce::String error;
            instance = format.createInstanceFromDescription (description, 48000.0, 512, error);
            ASSERT_NE (instance, nullptr) << error;
        }

        juce::VST3PluginFormat format;
        juce::PluginDescription description;
        std::unique_ptr<juce::AudioPluginInstance> instance;
    };

    // The host's window of the plug-in's editor, and every change of its size: the framework's component
    // classes may only be touched from the host's message thread.
    class HostWindowFixture : public Vst3HostTest
    {
    protected:
        void SetUp() override
        {
            if (juce::Desktop::getInstance().getDisplays().getPrimaryDisplay() == nullptr)
                GTEST_SKIP() << "needs a display";

            Vst3HostTest::SetUp();
        }

        // The plug-in's state with "size" at each of its five choices, from "70%" to "200%".
        std::vector<juce::MemoryBlock> statesWithEverySize()
        {
            auto* size = instance->getParameters()[10];
            std::vector<juce::MemoryBlock> states (5);

            for (int choice = 0; choice < 5; ++choice)
            {
                size->setValueNotifyingHost ((float) choice / 4.0f);
                instance->getStateInformation (states[(size_t) choice]);
            }

            return states;
        }

        void openWindow()
        {
            resizes.offThread = 0;
            window.reset (instance->createEditor());
            ASSERT_NE (window, nullptr);
            window->addComponentListener (&resizes);
        }

        void showWindow()
        {
            window->addToDesktop (0);
            window->setVisible (true);
        }

        void closeWindow()
        {
            window->removeComponentListener (&resizes);
            window.reset();
        }

        static void pump (int milliseconds)
        {
            juce::MessageManager::getInstance()->runDispatchLoopUntil (milliseconds);
        }

        struct ResizeRecorder : public juce::ComponentListener
        {
            void componentMovedOrResized (juce::Component&, bool, bool wasResized) override
            {
                if (wasResized && ! juce::MessageManager::getInstance()->isThisTheMessageThread())
                    ++offThread;
            }

            std::atomic<int> offThread { 0 };
        };

        std::unique_ptr<juce::AudioProcessorEditor> window;
        ResizeRecorder resizes;
    };
}

TEST_F (Vst3HostTest, DescribesAnEffectFromOrvaneSoundLabs)
{
    EXPECT_EQ (description.name, "Quelto");
    EXPECT_EQ (description.manufacturerName, "Orvane Sound Labs");
    EXPECT_EQ (description.version, QUELTO_EXPECTED_VERSION);
    EXPECT_EQ (description.pluginFormatName, "VST3");
    EXPECT_FALSE (description.isInstrument);
    EXPECT_EQ (description.category, "Fx|Distortion|Modulation");
    EXPECT_EQ (description.numInputChannels, 2);
    EXPECT_EQ (description.numOutputChannels, 2);

    EXPECT_FALSE (instance->acceptsMidi());
    EXPECT_FALSE (instance->producesMidi());
    EXPECT_TRUE (instance->hasEditor());
}

TEST_F (Vst3HostTest, ListsTheElevenParametersInOrder)
{
    const auto& parameters = instance->getParameters();
    // The VST3 wrapper adds its own bypass parameter after the plug-in's.
    ASSERT_GE (parameters.size(), 11);
    for (int i = 0; i < 11; ++i)
        EXPECT_EQ (parameters[i]->getName (64), expectedParameterNames[i]) << i;
}

TEST_F (Vst3HostTest, ProcessesABlockWithoutLatency)
{
    instance->setPlayConfigDetails (2, 2, 48000.0, 512);
    instance->prepareToPlay (48000.0, 512);
    EXPECT_EQ (instance->getLatencySamples(), 0);

    juce::AudioBuffer<float> buffer (2, 512);
    for (int channel = 0; channel < 2; ++channel)
        for (int i = 0; i < 512; ++i)
            buffer.setSample (channel, i, 0.5f * std::sin (0.05f * (float) i));

    const juce::AudioBuffer<float> input (buffer);
    juce::MidiBuffer midi;
    instance->processBlock (buffer, midi);

    bool changed = false;
    for (int channel = 0; channel < 2; ++channel)
        for (int i = 0; i < 512; ++i)
        {
            ASSERT_TRUE (std::isfinite (buffer.getSample (channel, i)));
            changed = changed || buffer.getSample (channel, i) != input.getSample (channel, i);
        }
    EXPECT_TRUE (changed);
    // A fresh instance fades in from silence.
    EXPECT_LT (std::abs (buffer.getSample (0, 10)), std::abs (input.getSample (0, 10)));

    instance->releaseResources();
}

TEST_F (Vst3HostTest, StateRoundTripsThroughTheHost)
{
    auto* distortion = instance->getParameters()[1];
    const auto original = distortion->getValue();

    juce::MemoryBlock state;
    instance->getStateInformation (state);
    ASSERT_GT (state.getSize(), 0u);

    distortion->setValueNotifyingHost (0.9f);
    ASSERT_NE (distortion->getValue(), original);

    instance->setStateInformation (state.getData(), (int) state.getSize());
    EXPECT_FLOAT_EQ (distortion->getValue(), original);
}

TEST_F (Vst3HostTest, OpensItsWindowAtTheDefaultSize)
{
    std::unique_ptr<juce::AudioProcessorEditor> editor (instance->createEditor());
    ASSERT_NE (editor, nullptr);
    EXPECT_EQ (editor->getWidth(), 652);
    EXPECT_EQ (editor->getHeight(), 474);

    juce::MessageManager::getInstance()->runDispatchLoopUntil (50);
    editor.reset();
}

// A host that shows the window a moment after making it: meanwhile the plug-in runs its timers on a thread of
// its own, and the window must not change size from there.
TEST_F (HostWindowFixture, TakesItsStoredZoomOnTheHostsThreadOnceShown)
{
    const auto states = statesWithEverySize();
    instance->setStateInformation (states[4].getData(), (int) states[4].getSize());

    openWindow();
    juce::Thread::sleep (50);
    EXPECT_EQ (resizes.offThread, 0);
    EXPECT_EQ (window->getWidth(), 652);
    EXPECT_EQ (window->getHeight(), 474);

    showWindow();
    pump (200);
    EXPECT_EQ (resizes.offThread, 0);
    EXPECT_EQ (window->getWidth(), 1305);
    EXPECT_EQ (window->getHeight(), 949);

    closeWindow();
}

// A validator's test, round after round: the window opened and shown while another thread restores states
// with other sizes, then closed while that thread goes on. The host's window is never resized from another
// thread, and deleting it does not crash.
TEST_F (HostWindowFixture, ClosesWhileAnotherThreadRestoresStates)
{
    const auto states = statesWithEverySize();

    for (int round = 0; round < 8; ++round)
    {
        std::atomic<bool> stop { false }, stopped { false };
        std::thread restorer ([&]
        {
            for (auto i = (size_t) round; ! stop; ++i)
            {
                juce::MemoryBlock current;
                instance->getStateInformation (current);
                instance->setStateInformation (states[i % 5].getData(), (int) states[i % 5].getSize());
            }

            stopped = true;
        });

        openWindow();
        showWindow();
        pump (150);
        closeWindow();

        // The host's state calls lock its message thread: keep it turning until the restorer is done.
        stop = true;
        while (! stopped)
            pump (5);

        restorer.join();
        EXPECT_EQ (resizes.offThread, 0) << "round " << round;
    }
}

int main (int argc, char** argv)
{
    ::testing::InitGoogleTest (&argc, argv);
    if (argc < 2)
    {
        std::fprintf (stderr, "usage: %s <path to Quelto.vst3>\n", argv[0]);
        return 2;
    }
    bundlePath = juce::CharPointer_UTF8 (argv[1]);

    // The plug-in creates its preset folder under the user's Documents: keep it away from the real one.
    const auto home = juce::File::getSpecialLocation (juce::File::tempDirectory)
                          .getChildFile ("quelto-vst3-home-" + juce::Uuid().toDashedString());
    home.createDirectory();
    setenv ("HOME", home.getFullPathName().toRawUTF8(), 1);

    // Without a window manager, Xvfb answers some of the framework's window requests with errors; Xlib's
    // default handler would end the process.
    XSetErrorHandler ([] (Display*, XErrorEvent*) { return 0; });

    int result = 0;
    {
        juce::ScopedJuceInitialiser_GUI juce;
        result = RUN_ALL_TESTS();
    }

    home.deleteRecursively();
    return result;
}
