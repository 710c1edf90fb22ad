#pragma once

#include <array>
#include <vector>

// The 512 entries of each of the six LFO tables, from the same formulas and precision steps as the LFO's
// own tables, so that every wave picture shows exactly what the LFO plays.
namespace WaveShapes
{
    constexpr int numShapes = 6;
    constexpr int tableSize = 512;

    std::vector<float> table (int shape);
}
