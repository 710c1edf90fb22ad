/*
 * Samples one cycle of a numbered LFO shape at t = i / 512, so t stops just short of 1 and the
 * first value is not repeated. The casts between float and double round at set points; moving them
 * changes the values.
 */
#include "WaveShapes.h"

#include <cmath>

namespace WaveShapes
{
    namespace
    {
        float entry (int shape, int i)
        {
            const double t = (double) i / 512.0;
            const auto tf = (float) t;

            switch (shape)
            {
                case 0:
                    return (float) std::sin (t * 6.283184);

                case 1:
                {
                    float s = 0.0f;

                    // Adds the odd harmonics 1 to 69, each divided by its number. Without a 4/π
                    // factor the flat parts lie near ±0.785, not ±1.
                    for (int j = 0; j < 35; ++j)
                        s = (float) ((double) s + std::sin (((2.0 + 4.0 * j) * 3.141592) * t) * (1.0 / (1.0 + 2.0 * j)));

                    return s;
                }

                case 2:
                    return (float) ((double) (2.0f * tf) - 1.0);

                // Rises to 1 at i = 128, falls to −1 at i = 384 and climbs back to −0.0078 at i =
                // 511.
                case 3:
                    if (t <= 0.25)
                        return 4.0f * tf;
                    if (t <= 0.75)
                        return (float) (2.0 - 4.0 * t);
                    return (float) ((double) (4.0f * tf) - 4.0);

                case 4:
                    // The shortened π keeps the cosine in the divisor just off zero at i = 256.
                    return (float) std::cos (std::sin (3.141592 * t) / std::cos (3.141592 * t));

                case 5:
                {
                    const auto x1 = (float) (t * 6.283184052);
                    const auto x2 = (float) (t * 12.566368);
                    const auto x3 = (float) ((double) i * 6.283184052);
                    return ((std::sin (std::sin (std::cos (x1)) + x3) * std::sin (x2)) + std::sin (std::cos (x1) * x3))
                           + (std::tan (std::sin (x2)) * std::sin (x1));
                }

                default:
                    return 0.0f;
            }
        }
    }

    std::vector<float> table (int shape)
    {
        std::vector<float> values;
        values.reserve ((size_t) tableSize);

        for (int i = 0; i < tableSize; ++i)
            values.push_back (entry (shape, i));

        return values;
    }
}
