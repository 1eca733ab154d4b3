/*
 * Commands that start a match, read its state, steer the player's car and measure how fast cars
 * are seen to move. They reach the match through GameOf and its context, looked up anew on each
 * use because it can come and go while frames run, and a missing one is a Refusal. Match reports
 * mostly from the simulation's current frame, whereas Steer and Watch judge by the cars' views,
 * which is what a player would see. Those two and LocalMatch run frames themselves through the
 * driver.
 */
#include <nlohmann/json.hpp>

#include "client/car/car_root.h"
#include "client/gui/developer/gui_view_menu.h"
#include "client/match/conversions.h"
#include "client/match/game_context.h"
#include "client/shell/game.h"
#include "client/views/rocket.h"
#include "drive/command.h"
#include "drive/hand.h"
#include "engine/camera/camera.h"
#include "engine/math/rotation.h"
#include "frontend/loader/loader_canvas.h"
#include "profile/setup/runtime_setup.h"
#include "sim/frame/frame.h"
#include "sim/settings/gameplay_settings.h"

namespace korvalen::drive {
namespace {

using Json = nlohmann::ordered_json;

// In real seconds, as RunUntil counts them, whatever the speed of the game's clock.
constexpr double kStartUpSeconds = 60;

Game& GameOf(Driver& driver) {
    Game* game = driver.application.GetScene().Services().Find<Game>();
    if (!game) throw Refusal("this mode has no such match");
    return *game;
}

std::string LocalMatch(Driver& driver, Arguments& arguments) {
    Game& game = GameOf(driver);
    const auto& assets = game.GetScene().Services().Get<const lockstep::AssetDatabase>();
    // The cast drops a fraction, so 2.5 is looked up as 2.
    const auto* mode = sim::GameplaySettingsTeams::FindSettings(assets, static_cast<int>(arguments.NumberWithin(1, 3)));
    const auto hasStarted = [&] { return game.Ready() && !game.GetScene().Root().GetInChildren<LoaderCanvas>(); };
    // The order matters: an unknown mode is refused before any waiting, and the check for a match
    // that already exists comes after the wait, when the game has finished loading.
    if (!mode || !driver.RunUntil(hasStarted, kStartUpSeconds) || game.Context()) {
        throw Refusal("a match cannot start now");
    }

    // The menu's handler is given no arguments, so the chosen mode has to be in the setup before
    // it is called.
    RuntimeSetup::Instance()->GameConfig().GameplaySettings = mode->Guid();
    game.GUI().CloseAll();
    game.GUI().Find<GUIViewMenu>()->OnLocalMatchClick();
    // Only one frame is run, so "ok" does not mean that play has begun. The match command refuses
    // until there is gameplay to report.
    driver.RunFrame();
    return {};
}

Json OnGround(const Vec3& vector) {
    // Height is dropped, so (3, 1, 7) becomes [3, 7].
    return {vector.x, vector.z};
}

std::string HexOf(const sim::Color& teamColor) {
    const Color color = ToColor(teamColor);
    // Channels are expected from 0 to 1, since the cast keeps only the low eight bits. 0.5 gives
    // 127.5, which lround takes up to 128.
    const auto byte = [](float channel) { return static_cast<uint8_t>(std::lround(255 * channel)); };
    return ToHex(Bytes{byte(color.r), byte(color.g), byte(color.b)});
}

Json Describe(const sim::Car& car, GameContext& context) {
    const sim::RuntimePlayer& player = context.GetPlayerConfig(car.Fields.Player);
    // The view may be missing for a car that the simulation has. "flipping", the one value here
    // taken from the view, is then false.
    const Rocket* view = context.GetRegister().FindRocketByCar(car.Ref);
    return {{"name", player.PlayerName.value_or("")},
            {"car", player.CarID.value_or("")},
            {"sticker", player.StickerID.value_or("")},
            {"settings", player.CarSettings.Guid},
            {"bot", player.IsAI},
            {"local", context.IsControlledHere(car.Fields.Player)},
            {"team", car.Fields.TeamID},
            {"position", OnGround(ToVec3(car.Transform.Position))},
            {"heading", OnGround(ToQuat(car.Transform.Rotation) * kForward)},
            {"dash_ready", car.CanDash(context.CurrentFrame())},
            {"nitro", car.Fields.IsNitroActive},
            {"flipping", view && view->Rig().isFlipping}};
}

std::string Match(Driver& driver, Arguments&) {
    GameContext* context = GameOf(driver).Context();
    const sim::Gameplay* gameplay = context ? context->GetGameplay() : nullptr;
    // A context can exist before its gameplay does, so both are needed here, whereas RunningMatch
    // asks for the context alone.
    if (!gameplay) throw Refusal("no match is running");

    // Indexed by the number of the state, so the names must keep the order of the simulation's
    // enumeration, and a new state needs its name at the same place. Beyond the end, at throws.
    constexpr std::array kStates{"none", "waiting", "preparation", "warmup", "game", "score", "finished"};
    const sim::Frame& frame = context->CurrentFrame();
    Json match{{"tick", frame.Number()},
               {"state", kStates.at(static_cast<size_t>(gameplay->State()))},
               {"seconds_left", gameplay->GameplayData.RemainingTime.AsFloat()},
               {"score", {gameplay->Teams(1).Statistics.Goals, gameplay->Teams(0).Statistics.Goals}},
               {"team_colors", {HexOf(context->Config().GetTeamColor(0)), HexOf(context->Config().GetTeamColor(1))}},
               {"nitro_enabled", context->Config().NitroFeatureEnabled},
               {"camera_heading", OnGround(Camera::Current(context->GetScene())->Object().Forward())},
               {"cars", Json::array()}};
    // Without a ball the key is left out rather than set to null, so a reader must allow for its
    // absence.
    if (const sim::Ball* ball = frame.GetBall()) match["ball"] = OnGround(ToVec3(ball->Transform.Position));
    for (const sim::Car& car : frame.GetAllCars()) match["cars"].push_back(Describe(car, *context));
    // An indent of -1 keeps the JSON on one line, as the protocol needs. Names may hold bytes that
    // are not valid UTF-8, on which dump would throw by default; they are replaced instead.
    return match.dump(-1, ' ', false, Json::error_handler_t::replace);
}

GameContext& RunningMatch(Driver& driver) {
    GameContext* context = GameOf(driver).Context();
    if (!context) throw Refusal("no match is running");
    return *context;
}

const Rocket& LocalCar(Driver& driver) {
    const Rocket* car = RunningMatch(driver).GetRegister().LocalRocket();
    if (!car) throw Refusal("the player has no car");
    return *car;
}

std::string Steer(Driver& driver, Arguments& arguments) {
    constexpr float kVisibleTurn = 5;
    // The heading, tick and frame are noted before the finger moves, so that the counts cover the
    // whole delay from the touch to the visible turn.
    const Vec3 heading = LocalCar(driver).Object().Forward();
    const int32_t firstTick = RunningMatch(driver).CurrentFrame().Number();
    const int64_t firstFrame = driver.application.GetScene().Time().frameCount;
    // Braces evaluate their contents from left to right, which makes the first number X and the
    // second Y. In the parentheses of a call the order would be open.
    driver.fingerPlace = Vec2{arguments.Number(), arguments.Number()};
    // Only a move is sent. The finger is not put down here.
    hand::Finger(hand::Touch::Move, driver.fingerPlace);
    // The car is looked up again for each test, so if it or the match goes away meanwhile, the
    // Refusal from LocalCar ends the wait with that reason.
    if (!driver.RunUntil([&] { return Angle(heading, LocalCar(driver).Object().Forward()) > kVisibleTurn; }, 5))
        throw Refusal("the car did not turn");
    return Json{{"frames", driver.application.GetScene().Time().frameCount - firstFrame},
                {"ticks", RunningMatch(driver).CurrentFrame().Number() - firstTick}}
        .dump();
}

std::string Watch(Driver& driver, Arguments& arguments) {
    std::map<sim::EntityRef, Vec3> lastPlaces;
    float fastest = 0;
    const auto followCars = [&] {
        GameContext& match = RunningMatch(driver);
        const bool isInPlay = match.GetGameplay() && match.GetGameplay()->State() == sim::EGameplayState::Game;
        // Places are forgotten outside play, so that a car put back at its start between two
        // spells of play does not count as having raced there.
        if (!isInPlay) lastPlaces.clear();
        for (const sim::Car& car : match.CurrentFrame().GetAllCars()) {
            const Rocket* view = match.GetRegister().FindRocketByCar(car.Ref);
            if (!view || !isInPlay) continue;
            const Vec3 place = view->Object().Position();
            // A car seen for the first time is entered with its present place, which gives a
            // distance of 0. After that the old place comes out as the new one goes in: from (0,
            // 0, 0) to (3, 0, 4) in half a second is 5 / 0.5 = 10.
            const Vec3 last = std::exchange(lastPlaces.try_emplace(car.Ref, place).first->second, place);
            fastest = std::max(fastest, glm::distance(last, place) / match.GetScene().Time().unscaledDeltaTime);
        }
        // Never satisfied, so that RunUntil serves as a timer that calls this before each frame.
        // Its result of false is the normal end and is ignored.
        return false;
    };
    driver.RunUntil(followCars, arguments.Number());
    // Stays 0 if there was no play in that time or no car had a view.
    return Json{{"fastest_view", fastest}}.dump();
}

constexpr Command kCommands[] = {
    {"steer", "X Y: moves the finger, and counts frames and ticks until the own car is seen to turn", Steer},
    {"watch", "SECONDS: the highest speed at which any car was seen to move in play", Watch},
    {"local-match", "TEAM_SIZE", LocalMatch},
    {"match", "the running match, with places and headings as [x, z]", Match},
};

}  // namespace

std::span<const Command> MatchCommands() {
    // The span points into a constant array that lives as long as the program, so callers may keep
    // it.
    return kCommands;
}

}  // namespace korvalen::drive
