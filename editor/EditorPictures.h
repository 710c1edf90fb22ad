#pragma once

#include <juce_graphics/juce_graphics.h>

#include <vector>

// The window's compiled-in pictures, decoded all at once into the framework's image cache so that the
// look-and-feels, panels and overlays find them there when they ask for them. Decoding them one after the
// other as each part is made is most of the window's opening time; here the pictures are spread over the
// machine's cores on threads that are joined before the constructor returns. Pictures the cache already
// holds (another window is open, or was closed a moment ago) are taken from it as they are. While the workers
// decode, the calling thread sets up the framework's desktop, the rest of a first opening's fixed cost.
// The editor makes one before any other member, on the message thread.
class EditorPictures
{
public:
    struct CompiledInPicture
    {
        const char* name;
        const char* data;
        int size;
    };

    // Every PNG compiled into the plug-in, in the order of the binary data's list.
    static const std::vector<CompiledInPicture>& getCompiledInPictures();

    EditorPictures();

    // One per compiled-in picture, each the very image that juce::ImageCache::getFromMemory hands out.
    const juce::Array<juce::Image>& getPictures() const noexcept { return pictures; }

private:
    juce::Array<juce::Image> pictures;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (EditorPictures)
};
