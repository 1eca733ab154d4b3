#pragma once

#include <string>

namespace korvalen {

class SceneObject;
}  // namespace korvalen

namespace korvalen::arcade {

// Builds the mode's world and its managers from assets/arcade/. The scene needs the profile and the InputState and
// Screen services. Throws DataError.
void BuildArcadeScene(SceneObject& root, std::string systemLanguage);

// Brings the managers up in their order and enters the mode, once the menus are in the scene too.
void StartArcade();

}  // namespace korvalen::arcade
