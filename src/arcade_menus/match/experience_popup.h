#pragma once

#include "engine/math/vector.h"
#include "engine/scene/scene_object.h"

namespace korvalen::arcade {

// A "+N" for the experience that the player's car has gained, over the car and on the in-game canvas. It pops up a
// little above the car, rises and fades in about a second, and then destroys itself; each gain shows its own.
// `carOnScreen` is in pixels from the screen's lower left corner.
void ShowExperiencePopup(SceneObject& inGameCanvas, int gained, Vec2 carOnScreen);

}  // namespace korvalen::arcade
