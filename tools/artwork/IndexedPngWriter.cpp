/*
 * Reduces a picture to at most 256 colours and stores it as an 8-bit palette PNG. Pixels are
 * flattened to RGBA and counted in a histogram; if the distinct colours fit, they become the
 * palette as they are, otherwise boxes of similar colours are split until 256 exist and each box
 * is averaged. The palette is then ordered by alpha, each pixel is mapped to its nearest entry,
 * and libpng writes the rows of indices. The ordered map and the stable sorts make the result
 * depend on the pixels alone.
 */
#include "IndexedPngWriter.h"

#include <png.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <unordered_map>
#include <vector>

namespace IndexedPngWriter
{
    namespace
    {
        using Rgba = std::array<int, 4>;

        struct Entry
        {
            Rgba colour;
            juce::int64 count;
        };

        // A group of distinct colours that ends up as one palette entry. total must equal the sum
        // of the entries' counts: the choice of the next box, the split point and mean all rely on
        // it.
        struct Box
        {
            std::vector<Entry> entries;
            juce::int64 total = 0;

            // Returns the channel with the largest spread and passes that spread back through
            // range. Ties go to the lower channel number, because only a strictly larger spread
            // replaces the best so far.
            int widestChannel (int& range) const
            {
                int best = 0;
                range = -1;

                for (int c = 0; c < 4; ++c)
                {
                    int lo = 255, hi = 0;

                    for (auto& e : entries)
                    {
                        lo = std::min (lo, e.colour[(size_t) c]);
                        hi = std::max (hi, e.colour[(size_t) c]);
                    }

                    if (hi - lo > range)
                    {
                        range = hi - lo;
                        best = c;
                    }
                }

                return best;
            }

            // Average weighted by pixel count, so common colours pull the entry towards
            // themselves: red 10 on three pixels and red 50 on one give (30 + 50) / 4 = 20. The
            // box must not be empty, since total is the divisor.
            Rgba mean() const
            {
                std::array<double, 4> sum {};

                for (auto& e : entries)
                    for (size_t c = 0; c < 4; ++c)
                        sum[c] += (double) e.colour[c] * (double) e.count;

                Rgba result;
                for (size_t c = 0; c < 4; ++c)
                    result[c] = juce::jlimit (0, 255, (int) std::lround (sum[c] / (double) total));

                return result;
            }
        };

        // Packs the colour with alpha in the top byte, so the ordered histogram runs from
        // transparent to opaque, then by red, green and blue. Each channel must lie in 0 to 255 or
        // it would spill into its neighbour.
        juce::uint32 key (const Rgba& c)
        {
            return ((juce::uint32) c[3] << 24) | ((juce::uint32) c[0] << 16) | ((juce::uint32) c[1] << 8) | (juce::uint32) c[2];
        }

        // Lists the pixels row by row from the top, the order in which write later cuts the
        // indices into rows. The colours read here have straight alpha, which is what PNG stores.
        std::vector<Rgba> pixelsOf (const juce::Image& image)
        {
            std::vector<Rgba> pixels;
            pixels.reserve ((size_t) (image.getWidth() * image.getHeight()));
            const juce::Image::BitmapData bitmap (image, juce::Image::BitmapData::readOnly);

            for (int y = 0; y < image.getHeight(); ++y)
            {
                for (int x = 0; x < image.getWidth(); ++x)
                {
                    const auto colour = bitmap.getPixelColour (x, y);
                    // Fully transparent pixels all become one colour: their RGB carries nothing.
                    if (colour.getAlpha() == 0)
                        pixels.push_back ({ 0, 0, 0, 0 });
                    else
                        pixels.push_back ({ colour.getRed(), colour.getGreen(), colour.getBlue(), colour.getAlpha() });
                }
            }

            return pixels;
        }

        // Starts with all colours in one box and adds one box per pass, up to 256.
        std::vector<Rgba> makePalette (const std::map<juce::uint32, Entry>& histogram)
        {
            std::vector<Box> boxes (1);

            for (auto& [k, e] : histogram)
            {
                juce::ignoreUnused (k);
                boxes[0].entries.push_back (e);
                boxes[0].total += e.count;
            }

            while (boxes.size() < 256)
            {
                // Split the box where a colour range meets many pixels: ranges alone waste entries on stray
                // pixels, counts alone band the edges.
                int bestBox = -1;
                double bestScore = 0.0;

                for (size_t b = 0; b < boxes.size(); ++b)
                {
                    if (boxes[b].entries.size() < 2)
                        continue;

                    int range = 0;
                    boxes[b].widestChannel (range);
                    // A spread of 100 over 400 pixels scores 10000 × 20 = 200000 and beats a
                    // spread of 40 over 10000 pixels, 1600 × 100 = 160000.
                    const auto score = (double) range * (double) range * std::sqrt ((double) boxes[b].total);

                    if (score > bestScore)
                    {
                        bestScore = score;
                        bestBox = (int) b;
                    }
                }

                // No box holds two different colours any more, so nothing is left to split.
                if (bestBox < 0)
                    break;

                auto& box = boxes[(size_t) bestBox];
                int range = 0;
                const auto channel = (size_t) box.widestChannel (range);

                std::stable_sort (box.entries.begin(), box.entries.end(), [channel] (const Entry& a, const Entry& b)
                {
                    return a.colour[channel] < b.colour[channel];
                });

                juce::int64 running = 0;
                size_t split = 1;

                // Cuts at the weighted median. Stopping before the last entry leaves at least one
                // colour on each side: counts 5, 1, 1, 1 split after the first, while 1, 1, 1, 9
                // never reach half and split after the third.
                for (size_t i = 0; i < box.entries.size() - 1; ++i)
                {
                    running += box.entries[i].count;
                    split = i + 1;

                    if (running * 2 >= box.total)
                        break;
                }

                Box upper;
                upper.entries.assign (box.entries.begin() + (std::ptrdiff_t) split, box.entries.end());
                box.entries.resize (split);
                box.total = 0;
                for (auto& e : box.entries)
                    box.total += e.count;
                for (auto& e : upper.entries)
                    upper.total += e.count;

                // This comes last because push_back may move the boxes in memory, which would
                // leave the reference box dangling.
                boxes.push_back (std::move (upper));
            }

            std::vector<Rgba> palette;
            for (auto& box : boxes)
                palette.push_back (box.mean());

            // Transparent entries first keeps the transparency chunk short.
            std::stable_sort (palette.begin(), palette.end(), [] (const Rgba& a, const Rgba& b) { return a[3] < b[3]; });
            return palette;
        }

        // Smallest squared distance, with alpha counted double: an alpha difference of 3 costs 18,
        // a red difference of 4 only 16. Equal distances keep the earlier entry.
        int nearest (const std::vector<Rgba>& palette, const Rgba& c)
        {
            int best = 0;
            juce::int64 bestDistance = std::numeric_limits<juce::int64>::max();

            for (size_t i = 0; i < palette.size(); ++i)
            {
                juce::int64 d = 0;
                for (size_t k = 0; k < 4; ++k)
                {
                    const auto diff = (juce::int64) (palette[i][k] - c[k]);
                    d += diff * diff * (k == 3 ? 2 : 1);
                }

                if (d < bestDistance)
                {
                    bestDistance = d;
                    best = (int) i;
                }
            }

            return best;
        }
    }

    bool write (const juce::Image& image, const juce::File& file)
    {
        const auto pixels = pixelsOf (image);

        std::map<juce::uint32, Entry> histogram;
        for (auto& p : pixels)
        {
            // A new key gets a zeroed Entry, so the count starts from 0.
            auto& e = histogram[key (p)];
            e.colour = p;
            ++e.count;
        }

        std::vector<Rgba> palette;
        if (histogram.size() <= 256)
            for (auto& [k, e] : histogram)
                palette.push_back (e.colour);
        else
            palette = makePalette (histogram);

        // The transparency chunk describes the front of the palette, so alpha may not fall along
        // it. The indices are looked up after this point; reordering the palette later would
        // recolour the picture.
        std::stable_sort (palette.begin(), palette.end(), [] (const Rgba& a, const Rgba& b) { return a[3] < b[3]; });

        // Remembers the search result per distinct colour, so the palette is scanned once for each
        // colour and not for each pixel. An index fits in one byte because the palette has at most
        // 256 entries.
        std::unordered_map<juce::uint32, juce::uint8> lookup;
        std::vector<juce::uint8> indices;
        indices.reserve (pixels.size());

        for (auto& p : pixels)
        {
            const auto k = key (p);
            auto found = lookup.find (k);

            if (found == lookup.end())
                found = lookup.emplace (k, (juce::uint8) nearest (palette, p)).first;

            indices.push_back (found->second);
        }

        file.getParentDirectory().createDirectory();
        auto* out = std::fopen (file.getFullPathName().toRawUTF8(), "wb");
        if (out == nullptr)
            return false;

        auto* png = png_create_write_struct (PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
        auto* info = png_create_info_struct (png);

        if (setjmp (png_jmpbuf (png)))
        {
            png_destroy_write_struct (&png, &info);
            std::fclose (out);
            return false;
        }

        png_init_io (png, out);
        png_set_compression_level (png, 9);

        const auto width = (png_uint_32) image.getWidth(), height = (png_uint_32) image.getHeight();
        png_set_IHDR (png, info, width, height, 8, PNG_COLOR_TYPE_PALETTE, PNG_INTERLACE_NONE,
                      PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);

        std::vector<png_color> colours;
        std::vector<png_byte> alphas;
        for (auto& c : palette)
        {
            colours.push_back ({ (png_byte) c[0], (png_byte) c[1], (png_byte) c[2] });
            alphas.push_back ((png_byte) c[3]);
        }
        png_set_PLTE (png, info, colours.data(), (int) colours.size());

        // PNG treats palette entries beyond the end of this chunk as opaque, so only the leading
        // ones need a value: alphas 0, 128, 255, 255 store two.
        const auto translucent = (int) std::count_if (alphas.begin(), alphas.end(), [] (png_byte a) { return a < 255; });
        if (translucent > 0)
            png_set_tRNS (png, info, alphas.data(), translucent, nullptr);

        png_write_info (png, info);

        // At 8 bits per index a row takes exactly width bytes, so row y starts at y × width.
        for (png_uint_32 y = 0; y < height; ++y)
            png_write_row (png, indices.data() + (size_t) y * width);

        png_write_end (png, info);
        png_destroy_write_struct (&png, &info);
        // Buffered data may reach the disk only on closing, so a failure here counts as a failed
        // write.
        return std::fclose (out) == 0;
    }
}
