#pragma once

#include <string>
#include <vector>

#include "e2e/driven_game.h"

namespace korvalen {

// One player of the offline arcade mode, who goes through its menus by taps. Every screen that it waits for is also
// read for a text that the language table lacks.
class ArcadePlayer {
public:
    explicit ArcadePlayer(const Path& dataFolder, std::vector<std::string> options = {});

    // "menu", "pre_game", "game", "end" or "goal".
    std::string State();
    void AwaitState(const std::string& state);

    bool Shows(const std::string& name) { return game.Try("wait " + name + " 0") == "ok"; }
    bool ShowsText(const std::string& text);

    // From the first screen of a new profile straight to the main menu.
    void SkipTutorial();

    // Plays out the match that has begun: the side named scores once, and the match is called at the end. A request
    // for a rating is answered "Later", and counted.
    void ScoreAndEnd(const std::string& scorer);
    int ratingsAsked = 0;

    // Goes home from the end of a match, by whichever of the two buttons it offers.
    void GoHome();

    void ExpectEveryTextKnown();

    // The profile as the game last saved it.
    DataNode SavedProfile() const;

    DrivenGame game;

private:
    Path _dataFolder;
};

}  // namespace korvalen
