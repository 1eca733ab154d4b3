/*
 * Puts the whole match client and a bare rival runner into one room of a real server, the client's
 * traffic passing through a proxy that can lose or cut it. The fixture joins both to the room,
 * starts both simulations and hurries to the first play. From then on a single loop polls both
 * guests, ticks the rival and draws a frame, so neither side moves unless a test waits for
 * something. Tests change the rival's input, the proxy or the room, and read the outcome from the
 * game, its views and the recorded menu calls.
 */
#include <gmock/gmock.h>

#include "client/cameras/camera_manager.h"
#include "client/car/car_root.h"
#include "client/gui/general/gui_view_message.h"
#include "client/gui/match/gui_view_gameplay.h"
#include "client/gui/match/gui_view_reconnecting.h"
#include "client/gui/match/gui_view_replay.h"
#include "client/gui/results/gui_view_game_finished.h"
#include "client/gui/results/gui_view_game_over.h"
#include "client/gui/results/match_settlement.h"
#include "client/input/game_input.h"
#include "client/match/ai_random_settings.h"
#include "client/match/emotes.h"
#include "client/match/game_context.h"
#include "client/shell/front_end.h"
#include "client/shell/game.h"
#include "client/ui_scene.h"
#include "client/views/rocket.h"
#include "engine/particles/particle_system.h"
#include "lockstep/relay/peer_link.h"
#include "platform/net/network.h"
#include "profile/setup/matchmaking_settings.h"
#include "protocol/faulty_proxy.h"
#include "protocol/rooms/flags.h"
#include "server/rooms/room_guest.h"
#include "server/test_server.h"
#include "server/waiting.h"
#include "sim/frame/frame.h"
#include "sim/run/runner.h"
#include "sim/settings/gameplay_settings.h"

namespace korvalen {
namespace {

using sim::EGameplayState;

// Notes what the match asks of the menus.
struct Menus final : MatchFinder, HomeScreen, MatchSettlement {
    void Initialize() override {}
    void Tick() override {}
    void Deinitialize() override {}
    // Only the seconds are kept, which is enough to tell whether a match is remembered and for how
    // long.
    void RememberMatch(const std::string&, const std::string&, float seconds, Region) override { remembered = seconds; }
    void ForgetMatch() override { remembered.reset(); }
    void OpenHome() override {}
    void ReturnFromMatch() override { ++returns; }
    void RejoinRunningMatch() override { ++rejoins; }
    void OpenDeveloperLobby() override {}
    MatchRewards Settle(const MatchResult&) override { return {}; }
    void OnPlayBegan() override {}
    void OnRatingAnswered(bool) override {}

    std::optional<float> remembered;
    int returns = 0;
    int rejoins = 0;
};

// What the scene's services point to, and so what must outlive it.
struct Surroundings {
    TestServer server;
    // Built from the server's address, so the server has to be declared before it.
    FaultyProxy proxy{server.Endpoint().address};
    Network network;
    RoomGuest rival{network, server.Endpoint(), server.Time(), RegisterForRooms(network, server.Endpoint())};
    // The player connects to the proxy's address but expects the server's own fingerprint. The
    // rival goes to the server directly, so a disturbed proxy affects the player alone.
    RoomGuest player{network,
                     {proxy.Address(), server.Endpoint().fingerprint},
                     server.Time(),
                     RegisterForRooms(network, server.Endpoint())};
    Menus menus;
    MatchmakingSettings matchmaking;
};

// The whole match client plays one against one on a real server. Its rival, the room's master, is a bare runner.
struct OnlineMatchTest : testing::Test, Surroundings, UiScene {
    AIRandomSettings bots{assets, simulationAssets, catalogue, random};
    Handle<Game> game;
    GameInfo info{.GameConfig = setup.GameConfig(), .PlayerConfig = setup.PlayerConfig()};
    std::unique_ptr<lockstep::PeerLink> rivalLink;
    std::unique_ptr<sim::Runner> rivalRunner;
    // The rival's runner reads this at every poll, so a test steers the rival by assigning to it.
    sim::Input rivalInput;
    double lastFrameAt = 0;
    // Tells the waiting loop not to expect progress from the player's simulation.
    bool isUdpBlocked = false;

    OnlineMatchTest() {
        BuildScene();
        // The rival goes first and creates the room, which makes it the master. Each guest waits
        // to hear that it has joined before the next one tries.
        for (RoomGuest* guest : {&rival, &player}) {
            guest->Connect();
            // The time to live of 600,000 milliseconds holds a lost player's seat for ten minutes,
            // long enough to rejoin.
            guest->rooms.JoinOrCreateRoom(
                "match",
                {.settings = {.maxPlayers = 2}, .playerTtlMs = 600'000, .properties = {{protocol::kStartKey, true}}});
            guest->HearUntil("Joined");
        }
        KickOff();
    }

    void BuildScene() {
        scene.Services().Provide<const AIRandomSettings>(bots);
        scene.Services().Provide<RoomNetwork>(player.rooms);
        scene.Services().Provide<MatchFinder>(menus);
        scene.Services().Provide<HomeScreen>(menus);
        scene.Services().Provide<MatchSettlement>(menus);
        scene.Services().Provide<MatchmakingSettings>(matchmaking);
        scene.Root().AddChild("Cameras").Add<CameraManager>();
        gui.AddView<GUIViewGameplay>("gameplay", scene.Root().AddChild("Input").Add<GameInput>());
        gui.AddView<GUIViewReplay>("replay");
        gui.AddView<GUIViewGameFinished>("finished");
        gui.AddView<GUIViewGameOver>("results");
        gui.AddView<GUIViewReconnecting>("reconnecting");
        gui.AddView<GUIViewMessage>("message");
        game = scene.Root().AddChild("Game").Add<Game>();
    }

    void KickOff() {
        info.GameConfig.GameplaySettings = "GameplayTeams1vs1";
        info.GameConfig.NitroFeatureEnabled = true;
        rivalLink = rival.rooms.OpenMatchLink();
        rivalRunner =
            std::make_unique<sim::Runner>(simulationAssets, server.Time(),
                                          sim::StartParameters{.gameMode = sim::GameMode::Multiplayer,
                                                               .runtimeConfig = info.GameConfig,
                                                               .pollInput = [this](int) { return rivalInput; },
                                                               .link = rivalLink.get()});
        // Set just before the first frame, which would otherwise last as long as everything since
        // zero.
        lastFrameAt = server.Time().Seconds();
        ASSERT_TRUE(game->StartMatch(info));
        PlayUntil([&] { return rivalRunner->HasStarted() && game->Context(); });
        // The seat is known only once the rival's runner has started, hence the wait above.
        rivalRunner->SendPlayerData(RivalSeat(), info.PlayerConfig);
        HurryTo(EGameplayState::Game);
    }

    void PlayUntil(const std::function<bool()>& condition) {
        PollUntil(network, [&] {
            rival.rooms.Poll();
            player.rooms.Poll();
            rivalRunner->Tick();
            const double now = server.Time().Seconds();
            // The exchange stores the new time and returns the old one, so a frame lasts as long
            // as the clock has moved: from 10.4 to 10.5 it gets 0.1 seconds. A skip of the clock
            // therefore arrives as one long frame.
            RunFrame(static_cast<float>(now - std::exchange(lastFrameAt, now)));
            return condition();
        });
    }

    // The clock skips ahead whenever both have kept up.
    void HurryUntil(const std::function<bool()>& condition) {
        constexpr double kSkipSeconds = 0.2;
        while (!condition()) {
            // The goal is taken before the skip. At a server time of 12 it is 12.2, and the clock
            // skips again only when the verified time has got there, so no side falls ever further
            // behind.
            const double goal = rivalRunner->ServerTime() + kSkipSeconds;
            server.Time().Skip(kSkipSeconds);
            PlayUntil([&] {
                // With datagrams blocked the player verifies nothing more, so the rival's progress
                // has to do. The flag is tested first, which also avoids touching a context that
                // may be gone.
                return rivalRunner->VerifiedTime() >= goal && (isUdpBlocked || Live().Runner().VerifiedTime() >= goal);
            });
        }
    }

    void HurryTo(EGameplayState state) {
        HurryUntil([&] {
            // Taken from the verified frame, since a predicted one may still be corrected.
            const sim::Gameplay* gameplay = Live().Runner().VerifiedFrame().GetGameplay();
            return gameplay && gameplay->State() == state;
        });
    }

    GameContext& Live() const { return *game->Context(); }
    sim::PlayerRef RivalSeat() const { return rivalRunner->LocalPlayers().front(); }
    Rocket& RivalCar() {
        for (Rocket* rocket : scene.Root().GetAllInChildren<Rocket>()) {
            if (rocket->Player() == RivalSeat()) return *rocket;
        }
        throw std::runtime_error("The rival has no car");
    }
};

TEST_F(OnlineMatchTest, ARivalsNameIsCutToALineAndTheirEmotesComeOnlyFromTheirOwnCar) {
    sim::RuntimePlayer loud = info.PlayerConfig;
    // A line break, a byte that is not valid UTF-8 and far too many letters. The first two are
    // dropped and the rest is cut to 32 characters: one A and 31 Bs.
    loud.PlayerName = "A\n\xFF" + std::string(4000, 'B');
    rivalRunner->SendPlayerData(RivalSeat(), loud);
    PlayUntil([&] { return RivalCar().Rig().rootName == "A" + std::string(31, 'B'); });

    std::vector<int> heard;
    Live().GetEvents().OnEmoji.Subscribe(*game, [&](const EmoteData& emote) { heard.push_back(emote.EmoteId); });
    // The rival sends two emotes, the first in the name of the player's car. That one must be
    // dropped, so 2 is the first to be heard.
    for (const EmoteData& emote : {EmoteData{Live().GetRegister().LocalCarEntity(), 1}, {RivalCar().Entity(), 2}})
        rival.rooms.RaiseEvent(Emotes::kRoomEventCode, emote.ToByteArray(), EventReceivers::All);
    PlayUntil([&] { return !heard.empty(); });
    // The player's own emote is heard as well, and once.
    Live().GetEmotes()->SendEmote(3);
    PlayUntil([&] { return heard.size() == 2; });
    EXPECT_THAT(heard, testing::ElementsAre(2, 3));
}

TEST_F(OnlineMatchTest, TheFlameFollowsTheCarWhateverWasPredicted) {
    const auto isBurning = [&] { return RivalCar().Rig().nitroParticle->IsEmitting(); };
    const sim::EntityRefCar car(RivalCar().Entity());
    // Stands for a prediction that proved wrong: the event says nitro, but the rival's car is not
    // using any, so the flame has to go out again.
    Live().GetEvents().Raise(sim::EventNitroActivated{car});
    PlayUntil([&] { return !isBurning(); });
    PlayUntil([&] {
        // The tank only fills while the button is up.
        const lockstep::Fixed tank = rivalRunner->VerifiedFrame().GetCar(car)->Fields.NitroTime;
        // The button goes down once the tank holds at least half and stays down until it is empty.
        // A tank of 0.3 is left to fill on the way up, but still burns on the way down.
        rivalInput.Nitro = tank > 0 && (rivalInput.Nitro || 2 * tank >= 1);
        return isBurning();
    });
}

TEST_F(OnlineMatchTest, APlayerWhoIsKickedGoesHomeAndIsToldWhy) {
    // As master of the room, the rival may remove the other player.
    rival.rooms.CloseConnection(player.rooms.LocalPlayer().id);
    PlayUntil([&] { return menus.returns == 1; });
    // A kicked player cannot come back, so the match must be forgotten as well as ended.
    EXPECT_FALSE(game->Context() || menus.remembered);
    EXPECT_TRUE(gui.Find<GUIViewMessage>()->IsOpen());
}

TEST_F(OnlineMatchTest, AMatchWhoseDatagramsAreBlockedIsGivenUp) {
    proxy.SetConditions({.loss = 1});
    // Has to be set before the wait, which would otherwise hang on the player's verified time.
    isUdpBlocked = true;
    // Waits for either way out, so that a wrong choice fails the check below rather than the wait.
    HurryUntil([&] { return menus.returns + menus.rejoins > 0; });
    EXPECT_TRUE(menus.returns == 1 && !game->Context() && !player.rooms.InRoom());
}

TEST_F(OnlineMatchTest, APlayerWhoIsCutOffRejoinsAndIsRememberedAnewForARematch) {
    proxy.DropConnections();
    PlayUntil([&] { return menus.rejoins == 1; });
    // Unlike after a kick, the match stays remembered, and the player is sent to rejoin, not home.
    EXPECT_TRUE(!game->Context() && menus.remembered && menus.returns == 0);

    player.rooms.Connect("1", Region::None);
    // Asked again on every turn until the request is accepted; being in the room is then a
    // separate wait.
    PlayUntil([&] { return player.rooms.RejoinRoom("match"); });
    PlayUntil([&] { return player.rooms.InRoom(); });
    // The rival's simulation has run on meanwhile, so the client joins a match in progress and the
    // reconnecting view stays open until it has caught up.
    info.IsReconnecting = true;
    ASSERT_TRUE(game->StartMatch(info));
    PlayUntil([&] { return game->Context() && !gui.Find<GUIViewReconnecting>()->IsOpen(); });
    EXPECT_TRUE(gui.Find<GUIViewGameplay>()->IsOpen() && Live().GetRegister().LocalRocket());

    rivalInput.FinishGame = true;
    HurryUntil([&] { return gui.Find<GUIViewGameOver>()->IsOpen(); });
    // Emptied so that the value checked at the end can only come from the rematch.
    menus.remembered.reset();
    rivalInput = {.Rematch = true};
    // The request is repeated on every check, as both players have to ask for the rematch before
    // the gameplay view returns.
    HurryUntil([&] { return game->Input().RequestRematch(), gui.Find<GUIViewGameplay>()->IsOpen(); });
    EXPECT_FALSE(gui.Find<GUIViewGameOver>()->IsOpen());
    // An empty optional compares less than any value, so this also fails when nothing was
    // remembered.
    EXPECT_GE(menus.remembered, Live().CurrentFrame().Settings().Gameplay.GameTime());
}

}  // namespace
}  // namespace korvalen
