/*
 * Sets up the world that online tests play in: changed assets in an overlay folder, a server, and
 * one folder per player name. Games are launched with the server's address and fingerprint and the
 * overlay, so changes have to be written before the launch that should see them. A player's folder
 * outlives the game, which is how a second launch under the same name finds the saved profile.
 */
#include "e2e/online_world.h"

#include <fmt/core.h>

#include "base/asset_store.h"

namespace korvalen {

// The delegated constructor writes the shortened timings before the server starts. The address is
// kept twice: games may be routed elsewhere through the endpoint, while a restarted server takes
// its own old address again.
OnlineWorld::OnlineWorld() : OnlineWorld(NoServer{}) {
    _server.emplace(_folder / "server");
    _endpoint = _server->Endpoint();
    _serverAddress = _endpoint.address;
}

OnlineWorld::OnlineWorld(NoServer) {
    SetSearchTime(1);
    ReplaceInAsset("sim/game.json", R"("Preparation": 2)", R"("Preparation": 0)");
    // A test that wants another warm-up has to replace this 2, for the 3 is gone.
    ReplaceInAsset("sim/game.json", R"("Warmup": 3)", R"("Warmup": 2)");
}

void OnlineWorld::Overlay(const std::string& asset, std::string_view content) const {
    WriteFileAtomically(_folder / "overlay" / asset, content);
}

void OnlineWorld::ReplaceInAsset(const std::string& asset, std::string_view from, std::string_view to) const {
    // Starts from the overlay if the asset has been changed before, so that replacements add up.
    std::string text = ReadFile(_folder / "overlay" / asset).value_or(AssetStore::Shipped().ReadText(asset));
    size_t place = text.find(from);
    // A text that is not found stops the test, which would otherwise play on with the unchanged
    // asset.
    if (place == std::string::npos) throw std::logic_error(fmt::format("{} has no {}", asset, from));
    // The search goes on behind what was put in, so a replacement that contains the text it
    // replaces does not loop for ever.
    for (; place != std::string::npos; place = text.find(from, place + to.size())) text.replace(place, from.size(), to);
    Overlay(asset, text);
}

void OnlineWorld::SetMatchLength(int seconds) const {
    // Once a length such as 1 is set, there is no 120 left to find and another call throws.
    ReplaceInAsset("sim/modes.json", R"("TimeLimit": 120)", fmt::format(R"("TimeLimit": {})", seconds));
}

void OnlineWorld::SetSearchTime(float seconds) const {
    // Writes the whole asset, so it may be called repeatedly. Doubled braces come out as single
    // ones, and 3 seconds gives [3, 3, 3].
    Overlay("setup/matchmaking.json",
            fmt::format(R"({{"SoftTimeouts": [{0}, {0}, {0}], "HardTimeouts": [90, 90, 90], "StartMatchCountdown": 1,
                            "ReconnectToRunningGameTimeout": 30, "ReconnectToRunningGameExtraTime": 100}})",
                        seconds));
}

void OnlineWorld::ScoreFromEveryKickOff() const {
    // Straight down the middle, over the cars, and under a crossbar that is raised for it.
    ReplaceInAsset("sim/modes.json", "[-6, 0, -0.5]", "[0, 9, 44]");
    ReplaceInAsset("sim/modes.json", "[6, 3, 0.5]", "[0, 9, 44]");
    ReplaceInAsset("sim/stadium.json", R"("GoalHeight": 8)", R"("GoalHeight": 17)");
}

void OnlineWorld::SetRemoteConfiguration(std::string_view json) const {
    WriteFileAtomically(_folder / "server/remote_config.json", json);
}

OnlineWorld::Player OnlineWorld::Launch(const std::string& name, std::vector<std::string> options) const {
    return Launch(_endpoint, name, std::move(options));
}

OnlineWorld::Player OnlineWorld::Launch(const ServerEndpoint& server, const std::string& name,
                                        std::vector<std::string> options) const {
    options.insert(options.end(), {"--server", server.address.ToString(), "--fingerprint", server.fingerprint,
                                   "--overlay", _folder / "overlay"});
    return std::make_unique<DrivenGame>(FolderOf(name), std::move(options));
}

OnlineWorld::Player OnlineWorld::Enter(const std::string& name, std::vector<std::string> options) const {
    Player game = Launch(name, std::move(options));
    AwaitLoader(*game);
    return game;
}

OnlineWorld::Player OnlineWorld::EnterOnOwnServer(const std::string& name) const {
    Player game =
        std::make_unique<DrivenGame>(FolderOf(name), std::vector<std::string>{"--overlay", _folder / "overlay"});
    AwaitLoader(*game);
    return game;
}

void OnlineWorld::AwaitLoader(DrivenGame& game) {
    // Loading is sped up and the speed then set to 1, so a test that wants another speed sets it
    // after entering.
    game.Do("speed 4");
    game.WaitGone("loader_Canvas");
    game.Do("speed 1");
}

DataNode OnlineWorld::ProfileOf(const std::string& name) const {
    // Read anew on each call. value() throws if the game has not saved a profile yet.
    return DataNode::Parse(ReadFile(FolderOf(name) / "playerData.json").value(), name + "'s profile");
}

}  // namespace korvalen
