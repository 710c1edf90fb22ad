#pragma once

#include <cstdint>
#include <cstring>

// One step of the parameter glide shared by the gain, the mix and the distortion drive: the state moves
// 0.002 of the way to its target. The difference is taken in single precision and the step in double,
// rounded back to float; the exact rounding is part of the sound, so keep the casts as they are.
inline float smoothingStep (float current, float target) noexcept
{
    const float difference = current - target;
    return static_cast<float> (static_cast<double> (current) - static_cast<double> (difference) * 0.002);
}

// Glides state toward target over numSamples samples, calling onStep (i, state) with the state after sample
// i's step. A step that leaves the state's bits as they were does so ever after for the same target, so the
// glide stops there and returns the index of the first sample that needs no step: from it on, every sample
// sees the returned state. Bits, not values: -0 equals +0 but glides on differently.
template <typename OnStep>
int glideUntilSettled (float& state, float target, int numSamples, OnStep&& onStep) noexcept
{
    for (int i = 0; i < numSamples; ++i)
    {
        const auto next = smoothingStep (state, target);

        std::uint32_t nextBits, stateBits;
        std::memcpy (&nextBits, &next, sizeof (nextBits));
        std::memcpy (&stateBits, &state, sizeof (stateBits));

        if (nextBits == stateBits)
            return i;

        state = next;
        onStep (i, state);
    }

    return numSamples;
}
