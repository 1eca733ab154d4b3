#pragma once

#include <span>

#include "client/arena/stadium/stadium.h"
#include "engine/camera/view.h"
#include "engine/ui/box.h"

namespace korvalen::drive {

// What one picture of a match shows of the play.
struct Sight {
    bool isPlayHidden = false;  // something that must be seen is off the picture, behind the camera or under a control
    float pitchShare = 0;       // of the picture, where the pitch is seen past the stands and the goals
    float skyShare = 0;         // of the picture, where the sky or the land beyond is seen over the stands
};

// `mustSee` are places in the world; `controls` are boxes in fractions of the picture from its lower left corner.
Sight Look(const View& view, const StadiumShape& stadium, std::span<const Vec3> mustSee,
           std::span<const ui::Box> controls);

}  // namespace korvalen::drive
