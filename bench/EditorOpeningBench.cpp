// The opening of the plug-in window: construction, on the desktop, plus its first paint, from an empty image
// cache. Two ways side by side: the pictures decoded one after the other on the message thread as the window's
// parts first ask for them (the way they were loaded before they were decoded together), and the window as it
// is built now, decoding them side by side. The opening with every picture already cached is the rest of the
// work, and each picture's decode alone is timed too: the largest one is the floor of the side-by-side opening.
//
// Before the Google Benchmark table, each way opens the window once in a fresh process of its own and reports
// that first opening's time and resident memory (before, open, peak, and after closing once the cache has let
// the pictures go): later openings in one process reuse what the C allocator kept from earlier ones.
//
// Needs a display: run it under Xvfb (the window goes on the desktop, where its first paint happens).

#include "bench/TemporaryHome.h"
#include "editor/EditorPictures.h"
#include "editor/OndariAudioProcessorEditor.h"
#include "processor/OndariAudioProcessor.h"

#include <X11/Xlib.h>
#include <benchmark/benchmark.h>

#include <malloc.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace
{
    using Resource = EditorPictures::CompiledInPicture;

    const std::vector<Resource>& pictureResources() { return EditorPictures::getCompiledInPictures(); }

    double statusMegabytes (const char* field)
    {
        juce::StringArray lines;
        lines.addLines (juce::File ("/proc/self/status").loadFileAsString());

        for (const auto& line : lines)
            if (line.startsWith (field))
                return (double) line.fromFirstOccurrenceOf (":", false, false).trim().getLargeIntValue() / 1024.0;

        return 0.0;
    }

    double residentMegabytes() { return statusMegabytes ("VmRSS:"); }
    double peakResidentMegabytes() { return statusMegabytes ("VmHWM:"); }

    // Starts the peak-resident count again from the present resident size.
    void resetPeakResident()
    {
        juce::File ("/proc/self/clear_refs").replaceWithText ("5");
    }

    // Back to an empty cache, with what the last window freed handed back to the system where the C
    // allocator can.
    void forgetPictures()
    {
        juce::ImageCache::releaseUnusedImages();
        malloc_trim (0);
    }

    enum class Way { oneAfterTheOther, sideBySide, alreadyCached };

    const char* const wayNames[] = { "pictures one after the other", "pictures side by side",
                                     "pictures already in the cache" };

    struct Opening
    {
        OndariAudioProcessor& processor;
        Way way;
        std::vector<juce::Image> decodedBefore;

        // The cache is empty (or, for the cached way, full) before this.
        Opening (OndariAudioProcessor& p, Way w) : processor (p), way (w)
        {
            forgetPictures();

            if (way == Way::alreadyCached)
                decodeEveryPicture (decodedBefore);
        }

        static void decodeEveryPicture (std::vector<juce::Image>& images)
        {
            for (const auto& resource : pictureResources())
                images.push_back (juce::ImageCache::getFromMemory (resource.data, resource.size));
        }

        // What is timed: the construction, on the desktop, and the first paint.
        juce::AudioProcessorEditor* open()
        {
            std::vector<juce::Image> decodedFirst;

            if (way == Way::oneAfterTheOther)
                decodeEveryPicture (decodedFirst);

            auto* editor = processor.createEditorIfNeeded();
            editor->setVisible (true);
            editor->addToDesktop (0);
            editor->getPeer()->performAnyPendingRepaintsNow();
            return editor;
        }

        void close (juce::AudioProcessorEditor* editor)
        {
            processor.editorBeingDeleted (editor);
            delete editor;
            decodedBefore.clear();
            forgetPictures();
        }
    };

    void benchmarkOpening (benchmark::State& state, Way way)
    {
        OndariAudioProcessor processor;

        for (auto _ : state)
        {
            state.PauseTiming();
            Opening opening (processor, way);
            state.ResumeTiming();

            auto* editor = opening.open();

            state.PauseTiming();
            opening.close (editor);
            state.ResumeTiming();
        }
    }

    void benchmarkDecode (benchmark::State& state, const Resource& resource)
    {
        for (auto _ : state)
            benchmark::DoNotOptimize (juce::ImageFileFormat::loadFrom (resource.data, (size_t) resource.size));
    }

    // Run in a child process: one opening, its time and resident megabytes on one line.
    void reportFirstOpening (Way way)
    {
        OndariAudioProcessor processor;
        Opening opening (processor, way);
        const auto before = residentMegabytes();
        resetPeakResident();

        const auto start = juce::Time::getMillisecondCounterHiRes();
        auto* editor = opening.open();
        const auto milliseconds = juce::Time::getMillisecondCounterHiRes() - start;

        const auto open = residentMegabytes();
        const auto peak = peakResidentMegabytes();
        opening.close (editor);

        std::printf ("%.1f %.1f %.1f %.1f %.1f\n", milliseconds, before, open, peak, residentMegabytes());
    }

    const juce::String firstOpeningFlag ("--first-opening=");

    void printFirstOpenings (const char* executable)
    {
        std::printf ("First opening in a fresh process          time ms  resident MB: before    open    peak  closed\n");

        for (auto way : { Way::oneAfterTheOther, Way::sideBySide })
        {
            juce::ChildProcess child;
            juce::String figures = "(failed)";

            if (child.start (juce::StringArray { executable, firstOpeningFlag + juce::String ((int) way) },
                             juce::ChildProcess::wantStdOut))
                figures = child.readAllProcessOutput().trim();

            juce::StringArray values;
            values.addTokens (figures, " ", {});
            std::printf ("  %-36s", wayNames[(int) way]);

            for (const auto& value : values)
                std::printf ("%8s", value.toRawUTF8());

            std::printf ("\n");
        }

        std::printf ("\n");
        std::fflush (stdout);
    }

}

int main (int argc, char** argv)
{
    const juce::String firstArgument (argc > 1 ? argv[1] : "");
    const auto home = makeTemporaryHome();

    if (! firstArgument.startsWith (firstOpeningFlag))
        benchmark::Initialize (&argc, argv);

    // Without a window manager, Xvfb answers some of the framework's window requests with errors; Xlib's
    // default handler would end the process.
    XSetErrorHandler ([] (Display*, XErrorEvent*) { return 0; });

    int result = 0;
    {
        juce::ScopedJuceInitialiser_GUI juce;

        // A first opening sets up the framework's desktop too, as in a host's process: not asked for before.
        if (firstArgument.startsWith (firstOpeningFlag))
        {
            reportFirstOpening ((Way) firstArgument.fromFirstOccurrenceOf ("=", false, false).getIntValue());
        }
        else if (juce::Desktop::getInstance().getDisplays().getPrimaryDisplay() == nullptr)
        {
            std::fprintf (stderr, "quelto_editor_bench needs a display (run it under Xvfb)\n");
            result = 2;
        }
        else
        {
            printFirstOpenings (argv[0]);

            for (auto way : { Way::oneAfterTheOther, Way::sideBySide, Way::alreadyCached })
                benchmark::RegisterBenchmark ((juce::String ("open window/") + wayNames[(int) way]).toRawUTF8(),
                                              [way] (benchmark::State& state) { benchmarkOpening (state, way); })
                    ->Unit (benchmark::kMillisecond)->UseRealTime();

            for (const auto& resource : pictureResources())
                benchmark::RegisterBenchmark ((std::string ("decode/") + resource.name).c_str(),
                                              [&resource] (benchmark::State& state) { benchmarkDecode (state, resource); })
                    ->Unit (benchmark::kMillisecond);

            benchmark::RunSpecifiedBenchmarks();
            benchmark::Shutdown();
        }
    }

    home.deleteRecursively();
    return result;
}
