#pragma once

#include <deque>
#include <map>

#include "client/gui/framework/gui_view.h"
#include "client/match/ai_random_settings.h"
#include "engine/host/main_loop.h"
#include "engine/host/saved_settings.h"
#include "engine/input/input_state.h"
#include "frontend/matchmaking/lobby/party_lobby.h"
#include "frontend/matchmaking/matchmaking.h"
#include "platform/keys/key_file.h"
#include "platform/rooms/room_client.h"
#include "profile/profile_scene.h"
#include "profile/setup/matchmaking_settings.h"
#include "server/test_server.h"
#include "support/log_capture.h"

namespace korvalen {

class BackendManager;
class MatchRejoiner;
class MatchmakingWorld;

// As much of a main menu as the party lobby needs.
class PlainHome final : public GUIView, public HomeScreen, public PartyLobby::Home {
public:
    void OpenHome() override { Open(); }
    void ReturnFromMatch() override;
    void RejoinRunningMatch() override;
    void OpenDeveloperLobby() override {}

    PartyLobby::Widgets widgets;
    Handle<PartyLobby> lobby;
    Handle<MatchRejoiner> rejoiner;
    std::map<std::string, sim::RuntimePlayer> partyCars;

private:
    void BuildLayout() override;
    void OnTick() override { lobby->UpdatePremade(); }
    void OneHomeButtonPressed() override {}
    void ShowPartyCar(const std::string& userId, const sim::RuntimePlayer& car) override { partyCars[userId] = car; }
    void RemovePartyCar(const std::string& userId) override { partyCars.erase(userId); }
    void RemovePartyCars() override { partyCars.clear(); }
};

// One player's game, from matchmaking to the running match, in a scene of its own. Its room client finds the servers in
// the directory that it is given, or else has the world's server alone.
class Contender {
public:
    Contender(MatchmakingWorld& world, uint64_t seed, std::unique_ptr<ServerDirectory> directory = {});
    ~Contender() { scene.Clear(); }

    const std::string& UserId() const { return rooms.Authentication().userId; }

    template <class View>
    View& Screen() const {
        return *gui->Find<View>();
    }

    // Whether an open screen has the text.
    bool Shows(std::string_view text) const;

    bool IsPlaying() const;
    const GameInfo& Match() const;

    // A frozen player runs no frames, and so hears nothing.
    bool isFrozen = false;

    TemporaryFolder folder;
    SavedSettings saved{folder.Root() / "settings.json"};
    MainLoop loop;
    InputState input;
    Random random;
    FixedServerDirectory servers;
    std::unique_ptr<ServerDirectory> directory;
    RoomClient rooms;
    std::optional<KeyFile> keys;
    Scene scene;
    Handle<Matchmaking> matchmaking;
    Handle<GUIManager> gui;
    Handle<PlainHome> home;
    Handle<Game> game;
    Handle<BackendManager> backend;  // only once logged in
};

// Players on a real server. They share one profile and one RuntimeSetup, of which a process has only one.
//
// Their frames run as fast as they can, so the time-outs are far away until a test skips to them.
class MatchmakingWorld : public ProfileScene {
public:
    static constexpr float kSoftTimeout = 100'000;

    explicit MatchmakingWorld(server::ServerOptions serverOptions = {});
    ~MatchmakingWorld();

    Contender& AddPlayer(std::unique_ptr<ServerDirectory> directory = {}) {
        return _players.emplace_back(*this, _players.size() + 1, std::move(directory));
    }
    void ChooseTeamSize(int playersPerTeam);

    // Logs the player in to the back end, which then also names them to the rooms. A process has one back-end manager,
    // so only one player can be logged in; from then on `presence` holds the words that it is sent, in order.
    void LogIn(Contender& player);
    std::vector<std::string> presence;

    // Throws after a time that only a fault would take.
    void PlayUntil(const std::function<bool()>& condition);

    LogCapture logged;
    TestServer server;
    Network network;
    MatchmakingSettings settings;
    AIRandomSettings bots{assets, simulationAssets, catalogue, random};

private:
    std::deque<Contender> _players;
};

}  // namespace korvalen
