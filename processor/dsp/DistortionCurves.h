#pragma once

#include <cmath>

// What the wave shaper and the band distortion share: the drive a distortion amount gives, and the wide
// band's sine curve.
namespace DistortionCurves
{
    // The amount in percent as a drive. The constant is a float a little below 2 pi, and the product comes
    // before the division: both are part of the sound.
    inline float driveFromAmount (float amount) noexcept
    {
        return amount * 6.283184f / 100.0f;
    }

    // Of a driven sample: two single-precision sines, weighted and summed in double.
    inline float wideBand (float v) noexcept
    {
        return static_cast<float> ((static_cast<double> (std::sin (24.0f * v)) * 0.5) * 0.7
                                   + static_cast<double> (std::sin (8.0f * v)) * 0.4);
    }
}
