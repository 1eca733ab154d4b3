#pragma once

#include <cmath>

namespace korvalen {

class DataNode;

// The range of one statistic of an item, from level 0 to the last upgrade.
struct Stats {
    float min = 0;
    float max = 0;

    float GetDifferences() const { return max - min; }

    // The size of one step, and the value after so many steps of that size.
    float GetPick(int stepCount) const { return GetDifferences() / static_cast<float>(stepCount); }
    float GetIteration(int step, float pick) const { return static_cast<float>(step) * pick + min; }
    int GetIntIteration(int step, float pick) const { return static_cast<int>(std::ceil(GetIteration(step, pick))); }
};

// The scale against which the garage draws every car's bars.
struct GlobalStats {
    Stats globalSpeed;
    Stats globalPower;
};

void Read(const DataNode& node, Stats& stats);
void Read(const DataNode& node, GlobalStats& stats);

}  // namespace korvalen
