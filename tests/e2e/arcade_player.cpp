/*
 * Drives the arcade game through its menus and matches by sending commands and polling the state
 * and texts it reports. The steps build on AwaitState, which throws when a state does not come,
 * while unknown texts are recorded as test failures and let the run go on.
 */
#include "e2e/arcade_player.h"

#include <algorithm>

#include <gtest/gtest.h>

#include "base/files.h"
#include "support/child_process.h"

namespace korvalen {
namespace {

std::vector<std::string> WithArcadeOptions(std::vector<std::string> options) {
    options.insert(options.begin(), {"--arcade", "--stepped", "--seed", "1"});
    return options;
}

}  // namespace

ArcadePlayer::ArcadePlayer(const Path& dataFolder, std::vector<std::string> options)
    : game(dataFolder, WithArcadeOptions(std::move(options))), _dataFolder(dataFolder) {}

std::string ArcadePlayer::State() {
    return game.Ask("arcade")["state"].AsString();
}

void ArcadePlayer::AwaitState(const std::string& state) {
    // Ten sleeps of 0.1 make up each second of patience. The state is read before sleeping, so one
    // already reached returns at once.
    for (int step = 0; step < 10 * ChildProcess::kPatienceSeconds; ++step) {
        if (State() == state) return;
        game.Do("sleep 0.1");
    }
    throw std::runtime_error("the arcade match never came to " + state + ", it is " + State());
}

bool ArcadePlayer::ShowsText(const std::string& text) {
    return std::ranges::count(game.Texts(), text) > 0;
}

void ArcadePlayer::SkipTutorial() {
    game.Tap("skipTutorialButton");
    game.Wait("playButton");
    ExpectEveryTextKnown();
}

void ArcadePlayer::ScoreAndEnd(const std::string& scorer) {
    AwaitState("game");
    game.Do("arcade-shoot " + scorer);
    // The state may still be "game" just after the shot, so waiting for "goal" first keeps the
    // next wait from returning too early.
    AwaitState("goal");
    AwaitState("game");
    game.Do("key f");
    AwaitState("end");
    game.WaitText(scorer == "home" ? "You win!" : "You lose!");
    ExpectEveryTextKnown();
    // Shows asks with a wait of 0, so a match without the request is not held up.
    if (Shows("rateUsLaterButton")) {
        ++ratingsAsked;
        game.Tap("rateUsLaterButton");
        game.WaitGone("rateUsCanvas");
    }
}

void ArcadePlayer::GoHome() {
    game.Tap(Shows("homeButton") ? "homeButton" : "quitButton");
    AwaitState("menu");
    game.Wait("playButton");
    ExpectEveryTextKnown();
}

void ArcadePlayer::ExpectEveryTextKnown() {
    for (const std::string& text : game.Texts()) EXPECT_EQ(text.find("N/A"), std::string::npos) << text;
}

DataNode ArcadePlayer::SavedProfile() const {
    // This reads the file on disk, so progress not yet saved is absent; a failed read throws at
    // value().
    const Path profile = _dataFolder / "playerData.json";
    return DataNode::Parse(ReadFile(profile).value(), profile);
}

}  // namespace korvalen
