#pragma once

#include "platform/keys/key_file.h"
#include "platform/rooms/room_client.h"
#include "profile/profile_scene.h"
#include "server/test_server.h"
#include "server/waiting.h"
#include "services/backend/backend_manager.h"
#include "services/recording_menus.h"
#include "support/log_capture.h"

namespace korvalen {

// A new player's game, as far as the online services go, and a real server for it.
struct ServicesScene : ProfileScene {
    LogCapture log;
    TestServer server;
    ServerEndpoint endpoint = server.Endpoint();
    FixedServerDirectory servers{endpoint};
    Network network;
    RoomClient rooms{network, servers, clock};
    KeyFile keys{folder / "device.key"};
    RecordingMenus menus{scene.Services()};
    Handle<BackendManager> backend;

    explicit ServicesScene(server::ServerOptions options = {}) : server(std::move(options)) {
        scene.Services().Provide<Network>(network);
        scene.Services().Provide<ServerDirectory>(servers);
        scene.Services().Provide<RoomNetwork>(rooms);
        scene.Services().Provide<KeyStore>(keys);
    }
    ~ServicesScene() { scene.Clear(); }

    // As at a start of the game; an earlier manager ends without warning.
    void StartBackend() {
        if (backend) backend->Object().Destroy();
        RunFrame();
        backend = scene.Root().AddChild("BackendManager").Add<BackendManager>(folder.Root());
        backend->Init();
    }

    void LogIn() {
        StartBackend();
        Await([&] { return backend->ready; });
    }

    void StopServer() {
        server.Stop();
        AwaitLog("Disconnected from Backend by Game Server");
    }

    // Runs frames and the network until the condition holds; throws when it never does.
    void Await(const std::function<bool()>& condition) {
        PollUntil(network, [&] {
            RunFrame();
            return condition();
        });
    }
    void AwaitLog(std::string_view part) {
        Await([&] { return log.Contains(part); });
    }
    void AwaitTexts(const RecordingMenus::Texts& shown, const RecordingMenus::Texts& expected) {
        Await([&] { return shown == expected; });
    }

    // The player as others see them, after everything that was sent before.
    PlayerSummary LoadOwnProfile() {
        std::optional<PlayerSummary> loaded;
        backend->LoadFriendProfileAction(backend->currentUserID, [&](const PlayerSummary& own) { loaded = own; });
        Await([&] { return loaded.has_value(); });
        return *loaded;
    }
};

}  // namespace korvalen
