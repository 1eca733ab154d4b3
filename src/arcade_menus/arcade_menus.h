#pragma once

namespace korvalen {

class SceneObject;
}  // namespace korvalen

namespace korvalen::arcade {

// Adds the mode's menus and the managers of its progression to a scene that BuildArcadeScene has built, before the
// mode starts.
void BuildArcadeMenus(SceneObject& root);

}  // namespace korvalen::arcade
