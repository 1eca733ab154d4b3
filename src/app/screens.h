#pragma once

namespace korvalen {

class GameInput;
class GUIManager;

// Builds every screen of the online game.
void AddScreens(GUIManager& gui, GameInput& input);

}  // namespace korvalen
