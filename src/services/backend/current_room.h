#pragma once

namespace korvalen {

class Scene;

// Not being in a room counts as not full.
bool IsCurrentRoomFull(Scene& scene);

}  // namespace korvalen
