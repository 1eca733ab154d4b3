#pragma once

#include "client/gui/kit/widget.h"

namespace korvalen {

// The game's name, with a ball for its O. It is about six times as wide as its letters are tall.
kit::Widget<> Logo(SceneObject& parent, float letterSize);

}  // namespace korvalen
