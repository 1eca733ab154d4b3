#include "e2e/fault_run/fault_world.h"

#include <fmt/core.h>

#include "base/asset_store.h"

namespace korvalen {

FaultWorld::FaultWorld(const std::vector<std::string>& names, int matchSeconds) : _database(Engine::Postgres) {
    const std::vector<std::string> regions{"eu"};
    for (const std::string& region : regions) {
        Server& server = _servers.emplace_back();
        server.folder = _folder / ("server-" + region);
        server.region = region;
        server.program.emplace(server.folder, protocol::HostAndPort{"127.0.0.1", 0}, _database.Url());
        server.address = server.program->Endpoint().address;
    }
    _endpoint = _servers.front().program->Endpoint();

    // Short matches, which start soon after Play, and players who are asked neither for a rating nor to watch adverts.
    // Every kick-off goes straight into one goal, over the cars and under a crossbar that is raised for it, so that
    // matches are won and lost although nobody steers.
    ReplaceInAsset("sim/modes.json", R"("TimeLimit": 120)", fmt::format(R"("TimeLimit": {})", matchSeconds));
    ReplaceInAsset("sim/modes.json", "[-6, 0, -0.5]", "[0, 9, 44]");
    ReplaceInAsset("sim/modes.json", "[6, 3, 0.5]", "[0, 9, 44]");
    ReplaceInAsset("sim/stadium.json", R"("GoalHeight": 8)", R"("GoalHeight": 17)");
    ReplaceInAsset("sim/game.json", R"("Preparation": 2)", R"("Preparation": 0)");
    ReplaceInAsset("sim/game.json", R"("Warmup": 3)", R"("Warmup": 2)");
    ReplaceInAsset("sim/game.json", R"("MaxScore": 4)", R"("MaxScore": 2)");
    ReplaceInAsset("sim/game.json", R"("MaxReplay": 7)", R"("MaxReplay": 3)");
    WriteFileAtomically(_folder / "overlay/setup/matchmaking.json",
                        R"({"SoftTimeouts": [3, 3, 3], "HardTimeouts": [90, 90, 90], "StartMatchCountdown": 1,
                            "ReconnectToRunningGameTimeout": 30, "ReconnectToRunningGameExtraTime": 100})");
    for (const std::string& name : names) {
        Player& player = _players.emplace_back(name, _folder / name, _servers.front().address);
        WriteFileAtomically(player.folder / "playerData.json", R"({"rated": true, "hasPurchasedRemoveAds": true})");
    }
}

void FaultWorld::ReplaceInAsset(const std::string& asset, std::string_view from, std::string_view to) const {
    const Path file = _folder / "overlay" / asset;
    std::string text = ReadFile(file).value_or(AssetStore::Shipped().ReadText(asset));
    size_t place = text.find(from);
    if (place == std::string::npos) throw std::logic_error(fmt::format("{} has no {}", asset, from));
    for (; place != std::string::npos; place = text.find(from, place + to.size())) text.replace(place, from.size(), to);
    WriteFileAtomically(file, text);
}

void FaultWorld::Launch(Player& player) const {
    const std::scoped_lock lock(player.mutex);
    player.game.reset();
    player.game = std::make_unique<DrivenGame>(
        player.folder,
        std::vector<std::string>{"--server", player.proxy.Address().ToString(), "--fingerprint", _endpoint.fingerprint,
                                 "--overlay", _folder / "overlay", "--ledger", player.Ledger()});
    player.wasKilled = false;
}

void FaultWorld::KillGame(Player& player) {
    const std::scoped_lock lock(player.mutex);
    if (!player.game) return;
    player.game->Kill();
    player.wasKilled = true;
}

void FaultWorld::KillServer(int server) {
    _servers.at(server).program.reset();
}

void FaultWorld::StartServer(int server) {
    Server& slot = _servers.at(server);
    if (!slot.program) slot.program.emplace(slot.folder, slot.address, _database.Url());
}

}  // namespace korvalen
