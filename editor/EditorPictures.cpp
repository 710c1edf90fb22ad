#include "editor/EditorPictures.h"

#include <BinaryData.h>
#include <juce_gui_basics/juce_gui_basics.h>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <system_error>
#include <thread>
#include <vector>

#if JUCE_LINUX || JUCE_BSD
 #include <sched.h>
#endif

namespace
{
    struct Picture
    {
        const char* data;
        int size;
        juce::int64 numPixels;
        juce::Image image;
    };

    // Read from the PNG header, without decoding: what a picture costs to decode goes with its pixels far
    // more than with its compressed size.
    juce::int64 numPixelsOf (const char* data, int size)
    {
        const auto* bytes = reinterpret_cast<const juce::uint8*> (data);

        if (size < 24 || std::memcmp (bytes + 12, "IHDR", 4) != 0)
            return 0;

        return (juce::int64) juce::ByteOrder::bigEndianInt (bytes + 16) * juce::ByteOrder::bigEndianInt (bytes + 20);
    }

    // The key under which juce::ImageCache::getFromMemory files what it decodes: the data's address.
    juce::int64 cacheKeyFor (const char* data)
    {
        return (juce::int64) (juce::pointer_sized_int) data;
    }

    // The cores this process may run on: a host or a container may allow fewer than the machine has.
    int usableCores()
    {
       #if JUCE_LINUX || JUCE_BSD
        cpu_set_t cores;

        if (sched_getaffinity (0, sizeof (cores), &cores) == 0)
            return CPU_COUNT (&cores);
       #endif

        return (int) std::thread::hardware_concurrency();
    }
}

const std::vector<EditorPictures::CompiledInPicture>& EditorPictures::getCompiledInPictures()
{
    static const auto list = []
    {
        std::vector<CompiledInPicture> found;

        for (int i = 0; i < BinaryData::namedResourceListSize; ++i)
        {
            const auto* name = BinaryData::namedResourceList[i];

            if (juce::String (BinaryData::getNamedResourceOriginalFilename (name)).endsWithIgnoreCase (".png"))
            {
                int size = 0;
                const auto* data = BinaryData::getNamedResource (name, size);
                found.push_back ({ name, data, size });
            }
        }

        return found;
    }();

    return list;
}

EditorPictures::EditorPictures()
{
    std::vector<Picture> toDecode;

    for (const auto& resource : getCompiledInPictures())
    {
        auto cached = juce::ImageCache::getFromHashCode (cacheKeyFor (resource.data));

        if (cached.isValid())
            pictures.add (cached);
        else
            toDecode.push_back ({ resource.data, resource.size, numPixelsOf (resource.data, resource.size), {} });
    }

    // Largest first: the knob filmstrip alone is a fifth of the work, so it must not start last.
    std::sort (toDecode.begin(), toDecode.end(),
               [] (const Picture& a, const Picture& b) { return a.numPixels > b.numPixels; });

    // The framework's PNG decoder keeps its state per call, so pictures decode side by side; only the
    // cache is shared, and it is filled on this thread once every worker has finished.
    std::atomic<size_t> next { 0 };

    auto decodeUntilDone = [&toDecode, &next]
    {
        for (auto i = next++; i < toDecode.size(); i = next++)
            toDecode[i].image = juce::ImageFileFormat::loadFrom (toDecode[i].data, (size_t) toDecode[i].size);
    };

    std::vector<std::thread> workers;
    const auto numHelpers = std::min (usableCores(), (int) toDecode.size()) - 1;

    try
    {
        for (int i = 0; i < numHelpers; ++i)
            workers.emplace_back (decodeUntilDone);
    }
    catch (const std::system_error&)
    {
        // Fewer helpers than asked for: this thread decodes what they leave.
    }

    // Meanwhile this thread sets up the framework's desktop, which the window's parts would otherwise set up
    // once the pictures are there: the display connection, and on Linux child processes that ask the
    // desktop for its scale and theme. Each of them copies this process's page tables, which are small now.
    juce::Desktop::getInstance();
    decodeUntilDone();

    for (auto& worker : workers)
        worker.join();

    for (auto& picture : toDecode)
    {
        juce::ImageCache::addImageToCache (picture.image, cacheKeyFor (picture.data));
        pictures.add (picture.image);
    }
}
