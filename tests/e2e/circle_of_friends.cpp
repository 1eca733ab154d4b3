/*
 * Names players and makes them friends by tapping through the menu, as commands to their games.
 * The steps on a list go through DrivenGame::Retry, which opens the tab or submits the search
 * again before each attempt.
 */
#include "e2e/circle_of_friends.h"

namespace korvalen {

void CircleOfFriends::Introduce(DrivenGame& game, const std::string& name) {
    AwaitLoader(game);
    game.Tap("profile_Button");
    game.Submit("playerName_InputField", name);
    game.Tap("profileClose_Button");
}

void CircleOfFriends::OpenFriends(DrivenGame& game, const std::string& tab) {
    game.Tap("friends_Button");
    game.Tap(tab + "Tab_Button");
}

void CircleOfFriends::AwaitInList(DrivenGame& game, const std::string& tab, const std::string& command) {
    game.Retry(command, [&] { OpenFriends(game, tab); });
}

void CircleOfFriends::TapInList(DrivenGame& game, const std::string& tab, const std::string& button) {
    AwaitInList(game, tab, "tap " + button);
}

void CircleOfFriends::Search(DrivenGame& game, const std::string& text, const std::string& command) {
    OpenFriends(game, "search");
    game.Retry(command, [&] { game.Submit("searchInput", text); });
}

// The order carries the friendship: the request must be sent before the other can accept it, and
// the asker's list must show the new friend before both games leave for the home screen.
void CircleOfFriends::Befriend(DrivenGame& asker, DrivenGame& other, const std::string& otherName) {
    Search(asker, otherName, "tap addFriendButton");
    TapInList(other, "requests", "acceptButton");
    AwaitInList(asker, "friends", "wait-text " + otherName);
    for (DrivenGame* game : {&asker, &other}) game->Tap("home_Button");
}

}  // namespace korvalen
