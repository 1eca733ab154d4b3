#pragma once

#include <string>
#include <string_view>

// Steps that every way into a match has in common.
namespace korvalen {

class GUIView;
class Scene;
struct GameInfo;

// Tells the player's friends what they are doing: one of the words in `presence`.
void SetPresence(const std::string& word);

// A message in front of whatever is open. Once it is acknowledged, the view and the loading screen make way for the
// main menu.
void ReportAndGoHome(GUIView& view, std::string_view message);

// Closes the view, and opens the main menu afresh.
void GoHome(GUIView& view);

// A match that cannot start must not keep the player in its room.
void AbandonFailedStart(GUIView& view);

// Starts the match without a countdown and closes the view, or else abandons it and is false.
bool StartMatchFrom(GUIView& view, const GameInfo& gameInfo);

}  // namespace korvalen
