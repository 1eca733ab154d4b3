/*
 * Builds complete game clients that play against one test server within a single process. Each
 * Contender has its own scene, input and room client, while the MatchmakingWorld owns the network,
 * server and settings that they share. PlayUntil drives everything: it polls and ticks the players
 * in turn until a condition holds. Screens are judged by their visible texts, through Shows.
 */
#include "frontend/matchmaking/contender.h"

#include "client/cameras/camera_manager.h"
#include "client/gui/general/gui_view_dialog.h"
#include "client/gui/general/gui_view_loading.h"
#include "client/gui/general/gui_view_message.h"
#include "client/gui/kit/kit.h"
#include "client/gui/match/gui_view_reconnecting.h"
#include "client/input/game_input.h"
#include "client/match/game_context.h"
#include "client/shell/game.h"
#include "frontend/matchmaking/lobby/match_rejoiner.h"
#include "frontend/matchmaking/match_setup.h"
#include "frontend/matchmaking/screens/gui_view_friendly_match.h"
#include "frontend/matchmaking/screens/gui_view_join_random_match.h"
#include "frontend/matchmaking/screens/gui_view_matchmaking.h"
#include "platform/backend/backend_client.h"
#include "server/rooms/room_guest.h"
#include "server/waiting.h"
#include "services/backend/backend_manager.h"

namespace korvalen {
namespace {

// Searches depth first for a label whose whole text matches; a part of it is not enough. An
// inactive object ends the search for everything below it, so texts on hidden widgets do not
// count.
bool HasText(const SceneObject& object, std::string_view text) {
    if (!object.IsActive()) return false;
    const auto* label = object.Get<ui::Text>();
    return (label && label->GetText() == text) ||
           std::ranges::any_of(object.Children(), [&](const auto& child) { return HasText(*child, text); });
}

}  // namespace

// The order matters: the lobby is given the finished widgets, and the rejoiner needs the lobby and
// the play button.
void PlainHome::BuildLayout() {
    using namespace kit;
    const Widget namePanel = Group(Object()).Hidden();
    widgets = {.play_Button = Button(Object(), "play_Button", {.caption = "Play"}),
               .ready_Button = Button(Object(), "ready_Button", {.caption = "Ready"}).Hidden(),
               .gameModes_Button = Group(Object()),
               .friendlyMatch_Button = Group(Object()),
               .premadeRoomName_Panel = namePanel,
               .PremadeRoomName_Text = Label(namePanel, "", "")};
    lobby = Object().Add<PartyLobby>(*this, *this, widgets);
    rejoiner = Object().Add<MatchRejoiner>(*this, *lobby, widgets.play_Button);
    GetScene().Services().Provide<HomeScreen>(*this);
}

void PlainHome::ReturnFromMatch() {
    Open();
    lobby->TryToConnectToPreviousPremadeTeam();
}

void PlainHome::RejoinRunningMatch() {
    rejoiner->TryToConnectToRunningGame();
}

// Members are built in the order of their declaration, so `servers` and `directory` are ready when
// `rooms` picks one of them. The parameter has a different name so that `directory` there means
// the member and not the pointer that has been moved from.
Contender::Contender(MatchmakingWorld& world, uint64_t seed, std::unique_ptr<ServerDirectory> ownDirectory)
    : random(seed),
      servers(world.server.Endpoint()),
      directory(std::move(ownDirectory)),
      rooms(world.network, directory ? *directory : servers, world.server.Time()),
      scene(world.assets, world.server.Time(), random) {
    rooms.SetAuthentication(RegisterForRooms(world.network, world.server.Endpoint()));
    // The services are in place before the first component is added, so components can find them
    // while they are built. Network, ServerDirectory and KeyStore are not among them; LogIn adds
    // those.
    ServiceRegistry& services = scene.Services();
    services.Provide<const lockstep::AssetDatabase>(world.simulationAssets);
    services.Provide<const Catalogue>(world.catalogue);
    services.Provide<const AIRandomSettings>(world.bots);
    services.Provide<MatchmakingSettings>(world.settings);
    services.Provide<RunSwitches>(world.switches);
    services.Provide<SavedSettings>(saved);
    services.Provide<MainLoop>(loop);
    services.Provide<InputState>(input);
    services.Provide<RoomNetwork>(rooms);

    SceneObject& root = scene.Root();
    root.AddChild("Cameras").Add<CameraManager>();
    root.AddChild("Input").Add<GameInput>();
    matchmaking = root.AddChild("Matchmaking").Add<Matchmaking>();
    gui = root.AddChild("GUI").Add<GUIManager>();
    home = gui->AddView<PlainHome>("home");
    gui->AddView<GUIViewJoinRandomMatch>("versus");
    gui->AddView<GUIViewFriendlyMatch>("friendly");
    gui->AddView<GUIViewMatchmaking>("developer");
    gui->AddView<GUIViewReconnecting>("reconnecting");
    gui->AddView<GUIViewLoading>("loading");
    gui->AddView<GUIViewDialog>("dialog");
    gui->AddView<GUIViewMessage>("message");
    game = root.AddChild("Game").Add<Game>();
    // Comes last, when the cameras, input, matchmaking and all views exist.
    game->Init();
}

bool Contender::Shows(std::string_view text) const {
    return HasText(gui->Object(), text);
}

// A match context alone is not enough, as the versus or friendly screen may still be open over it.
bool Contender::IsPlaying() const {
    return game->Context() && !Screen<GUIViewJoinRandomMatch>().IsOpen() && !Screen<GUIViewFriendlyMatch>().IsOpen();
}

// Needs a match context, so wait for IsPlaying first.
const GameInfo& Contender::Match() const {
    return game->Context()->Info();
}

MatchmakingWorld::MatchmakingWorld(server::ServerOptions serverOptions)
    : server(std::move(serverOptions)), settings(assets.ReadData("setup/matchmaking.json").As<MatchmakingSettings>()) {
    // Replaces the loaded lists with one equal entry for each team size. The hard time-out stays
    // beyond the soft one, at 300000 against 100000.
    settings.SoftTimeouts.assign(MatchSetup::kLargestTeam, kSoftTimeout);
    settings.HardTimeouts.assign(MatchSetup::kLargestTeam, 3 * kSoftTimeout);
    settings.TimeoutPremadeMenu = settings.ReconnectToRunningGameTimeout = kSoftTimeout;
    settings.TimeRemainingToOpenPremadeGames = kSoftTimeout / 2;
}

MatchmakingWorld::~MatchmakingWorld() {
    // The observer set by LogIn holds a pointer to this world and is not tied to its lifetime, so
    // it has to go before `presence` does.
    BackendClient::ObserveSends({});
}

// Changes the one setup that all players share, not that of a single player.
void MatchmakingWorld::ChooseTeamSize(int playersPerTeam) {
    MatchSetup(scene).SetGameplay(setup.GameConfig(), MatchSetup::GameplayFor(playersPerTeam));
}

void MatchmakingWorld::LogIn(Contender& player) {
    ServiceRegistry& services = player.scene.Services();
    services.Provide<Network>(network);
    services.Provide<ServerDirectory>(player.directory ? *player.directory : player.servers);
    // The key file lies in the player's own folder and is owned by the player, so it outlasts this
    // call.
    services.Provide<KeyStore>(player.keys.emplace(player.folder.Root() / "device.key"));
    player.backend = player.scene.Root().AddChild("BackendManager").Add<BackendManager>(player.folder.Root());
    player.backend->Init();
    PlayUntil([&] { return player.backend->ready; });
    // Set only after the login is complete, so `presence` does not include anything sent during
    // it. Only in-game status messages are kept, each by its first string.
    BackendClient::ObserveSends([this](const protocol::ServiceMessage& message) {
        if (message.type == protocol::service::kInGameStatus) presence.push_back(message.GetString(0));
    });
}

void MatchmakingWorld::PlayUntil(const std::function<bool()>& condition) {
    PollUntil(network, [&] {
        for (Contender& player : _players) {
            if (player.isFrozen) continue;
            // Polling before the tick lets the scene react in this frame to what has just arrived.
            // The condition is tested once every player has had a turn.
            player.rooms.Poll();
            player.scene.Tick(kFrameSeconds);
        }
        return condition();
    });
}

}  // namespace korvalen
