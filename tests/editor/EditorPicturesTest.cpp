#include "editor/EditorPictures.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace
{
    bool holds (const EditorPictures& pictures, const juce::Image& image)
    {
        for (const auto& picture : pictures.getPictures())
            if (picture.getPixelData() == image.getPixelData())
                return true;

        return false;
    }

    ::testing::AssertionResult samePixels (const juce::Image& a, const juce::Image& b)
    {
        if (a.getFormat() != b.getFormat() || a.getBounds() != b.getBounds())
            return ::testing::AssertionFailure() << "format or size differ";

        const juce::Image::BitmapData first (a, juce::Image::BitmapData::readOnly);
        const juce::Image::BitmapData second (b, juce::Image::BitmapData::readOnly);
        const auto rowBytes = (size_t) (a.getWidth() * first.pixelStride);

        for (int y = 0; y < a.getHeight(); ++y)
            if (std::memcmp (first.getLinePointer (y), second.getLinePointer (y), rowBytes) != 0)
                return ::testing::AssertionFailure() << "row " << y << " differs";

        return ::testing::AssertionSuccess();
    }
}

// Decoded side by side, each picture is the one the panels then take from the cache, and the same pixels as
// the framework's own decode of it.
TEST (EditorPictures, FillTheCacheWithEveryPictureAsTheFrameworkDecodesIt)
{
    juce::ImageCache::releaseUnusedImages();
    const EditorPictures pictures;
    const auto& resources = EditorPictures::getCompiledInPictures();
    EXPECT_EQ (pictures.getPictures().size(), (int) resources.size());

    for (const auto& resource : resources)
    {
        const auto fromCache = juce::ImageCache::getFromMemory (resource.data, resource.size);
        EXPECT_TRUE (holds (pictures, fromCache)) << resource.name << " was decoded again";
        EXPECT_TRUE (samePixels (fromCache, juce::ImageFileFormat::loadFrom (resource.data, (size_t) resource.size)))
            << resource.name;
    }
}

// A second window opened while the first is open (or just after it closed) decodes nothing again.
TEST (EditorPictures, ASecondWindowSharesTheDecodedPictures)
{
    juce::ImageCache::releaseUnusedImages();
    const EditorPictures first;
    const EditorPictures second;

    ASSERT_EQ (second.getPictures().size(), first.getPictures().size());

    for (const auto& picture : second.getPictures())
        EXPECT_TRUE (holds (first, picture));
}
