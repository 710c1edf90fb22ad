#pragma once

// One step of the parameter glide shared by the gain, the mix and the distortion drive: the state moves
// 0.002 of the way to its target. The difference is taken in single precision and the step in double,
// rounded back to float; the exact rounding is part of the sound, so keep the casts as they are.
inline float smoothingStep (float current, float target) noexcept
{
    const float difference = current - target;
    return static_cast<float> (static_cast<double> (current) - static_cast<double> (difference) * 0.002);
}
