#pragma once

namespace korvalen {

class DataNode;
}  // namespace korvalen

namespace korvalen::arcade {

// The features that remote settings may turn on and off.
struct Switches {
    bool dashOn = false;
    bool loseSeasonProgressOn = false;
    bool seasonOn = false;
    bool changeEnvironment = false;
    bool changeBall = false;
    bool loseProgressWhenTie = false;
    bool tutorialOn = false;
};

// All that remote settings may override.
struct Tunables : Switches {
    int matchTime = 0;  // seconds
    int teamPlayerCount = 0;
    float carSpeed = 0;
    int cameraID = 0;
    int adsFrequency = 0;  // seconds between interstitials
};

constexpr int kLongestMatch = 3600;  // seconds

void Read(const DataNode& node, Tunables& tunables);

}  // namespace korvalen::arcade
