/*
 * Softens an image by averaging neighbouring pixels along its rows and then its columns, three
 * times over, which comes close to a Gaussian blur. The cost per pixel does not grow with the
 * radius, because a running sum slides along the line. The result is a new ARGB image and the
 * source stays unchanged.
 */
#include "Blur.h"

#include <vector>

namespace Blur
{
    namespace
    {
        // One box pass along a line of n pixels of 4 channels, reading with the given stride.
        void boxLine (juce::uint8* data, int n, int stride, int radius, std::vector<int>& scratch)
        {
            // Results are collected here first, since the sliding window still has to subtract
            // original values it has passed.
            scratch.assign ((size_t) n * 4, 0);
            const int window = 2 * radius + 1;

            for (int c = 0; c < 4; ++c)
            {
                int sum = 0;

                for (int k = -radius; k <= radius; ++k)
                    sum += data[juce::jlimit (0, n - 1, k) * stride + c];

                for (int i = 0; i < n; ++i)
                {
                    // Adding half the window rounds to nearest: with radius 1, a sum of 5 gives (5
                    // + 1) / 3 = 2. Beyond the ends, the edge pixel is repeated.
                    scratch[(size_t) (i * 4 + c)] = (sum + window / 2) / window;
                    sum += data[juce::jmin (n - 1, i + radius + 1) * stride + c];
                    sum -= data[juce::jmax (0, i - radius) * stride + c];
                }
            }

            for (int i = 0; i < n; ++i)
                for (int c = 0; c < 4; ++c)
                    data[i * stride + c] = (juce::uint8) scratch[(size_t) (i * 4 + c)];
        }
    }

    juce::Image blurred (const juce::Image& source, int radius)
    {
        auto image = source.convertedToFormat (juce::Image::ARGB).createCopy();

        if (radius <= 0)
            return image;

        juce::Image::BitmapData bitmap (image, juce::Image::BitmapData::readWrite);
        std::vector<int> scratch;

        for (int pass = 0; pass < 3; ++pass)
        {
            for (int y = 0; y < bitmap.height; ++y)
                boxLine (bitmap.getLinePointer (y), bitmap.width, bitmap.pixelStride, radius, scratch);

            for (int x = 0; x < bitmap.width; ++x)
                boxLine (bitmap.getPixelPointer (x, 0), bitmap.height, bitmap.lineStride, radius, scratch);
        }

        return image;
    }
}
