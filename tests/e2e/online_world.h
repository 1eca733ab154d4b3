#pragma once

#include <memory>
#include <optional>

#include "e2e/driven_game.h"
#include "server/server_program.h"
#include "support/temporary_folder.h"

namespace korvalen {

// A real server, the folders of its players, and the changes to the assets that they all play with.
// Searches give up on strangers quickly and countdowns are short.
class OnlineWorld {
public:
    using Player = std::unique_ptr<DrivenGame>;

    OnlineWorld();

    // These hold for games that are launched afterwards.
    void Overlay(const std::string& asset, std::string_view content) const;
    void ReplaceInAsset(const std::string& asset, std::string_view from, std::string_view to) const;
    void SetMatchLength(int seconds) const;
    void SetSearchTime(float seconds) const;
    void ScoreFromEveryKickOff() const;
    void SetRemoteConfiguration(std::string_view json) const;

    // A name that has played before is the same player again. Launch returns at once; Enter, when the loader is done.
    Player Launch(const std::string& name, std::vector<std::string> options = {}) const;
    Player Launch(const ServerEndpoint& server, const std::string& name, std::vector<std::string> options = {}) const;
    Player Enter(const std::string& name, std::vector<std::string> options = {}) const;
    // A game that is given no server, and so runs one of its own.
    Player EnterOnOwnServer(const std::string& name) const;
    static void AwaitLoader(DrivenGame& game);

    // Later games reach the server through this address.
    void RouteThrough(const protocol::HostAndPort& address) { _endpoint.address = address; }
    const protocol::HostAndPort& ServerAddress() const { return _serverAddress; }
    const ServerEndpoint& Endpoint() const { return _endpoint; }
    void KillServer() { _server.reset(); }
    void StartServer() { _server.emplace(_folder / "server", _serverAddress); }

    Path FolderOf(const std::string& name) const { return _folder / name; }
    DataNode ProfileOf(const std::string& name) const;

protected:
    // For a world that starts servers of its own. Games go to the one given to Launch.
    struct NoServer {};
    explicit OnlineWorld(NoServer);

private:
    TemporaryFolder _folder;
    std::optional<ServerProgram> _server;
    ServerEndpoint _endpoint;
    protocol::HostAndPort _serverAddress;
};

}  // namespace korvalen
