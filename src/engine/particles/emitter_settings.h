#pragma once

#include <string>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/vector.h"

namespace korvalen {

class DataNode;

// What one particle system makes (docs/effects.md). Times are seconds; lengths grow with the scale of its object.
struct EmitterSettings {
    // Each particle draws a value between the two.
    struct Range {
        float least = 0, most = 0;
    };

    enum class Look {
        Facing,  // turned to the camera
        Flat,    // lying level
        Streak,  // drawn out along its motion
        Flake,   // tumbling
        Trail,   // joined into a band that is turned to the camera
        Track,   // joined into a band on the ground
    };

    bool playsAtOnce = true;
    bool loops = false;
    float delay = 0;
    float duration = 1;

    int burst = 0;  // at the start of each round
    float perSecond = 0;
    float perDistance = 0;

    Vec3 box{0};       // they are born anywhere inside it,
    float radius = 0;  // and this far along their way
    Vec3 direction{0, 1, 0};
    Range spread;  // degrees off the direction
    bool followsObject = false;

    Range life{1, 1};
    Range speed;
    Range size{1, 1};
    Range spin;  // degrees a second; a particle that spins starts at any angle
    float gravity = 0;
    float drag = 0;  // how fast speed dies away, per second

    Look look = Look::Facing;
    std::string picture;  // an SVG asset; empty for a plain square
    float glow = 0;       // 0 covers what is behind, 1 only adds light
    float stretch = 0;    // a streak is as long as its way in this time
    float fullSlip = 0;   // if above 0, a track is faint until its object slides sideways this fast

    std::vector<Color> colors{{1, 1, 1, 1}};  // each particle takes one

    // Multipliers, evenly spread over a particle's life.
    std::vector<float> sizeOverLife{1};
    std::vector<Color> colorOverLife{{1, 1, 1, 1}};
};

void Read(const DataNode& node, EmitterSettings::Range& range);
void Read(const DataNode& node, EmitterSettings& settings);

}  // namespace korvalen
