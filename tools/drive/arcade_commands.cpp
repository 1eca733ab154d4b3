/*
 * Two commands for the driver while the arcade mode runs: one reports the match as a line of JSON,
 * the other places the ball before a goal and fires it in. Both reach the match through the
 * GameManager instance and throw a Refusal when there is none. The table at the end ties each
 * command's name and help text to its function.
 */
#include <algorithm>

#include <nlohmann/json.hpp>

#include "arcade/arena/arena.h"
#include "arcade/ball/ball.h"
#include "arcade/car/rocket_car.h"
#include "arcade/match/game_manager.h"
#include "arcade/match/players_manager.h"
#include "arcade/match/rocket_manager.h"
#include "arcade_menus/seasons/seasons_manager.h"
#include "client/car/car_root.h"
#include "drive/command.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/widgets/image.h"

namespace korvalen::drive {
namespace {

using Json = nlohmann::ordered_json;

Json Listed(const Vec3& vector) {
    return {vector.x, vector.y, vector.z};
}

// The id of the first active hat on the rig, or an empty string when none is active. Empty handles
// in the list are skipped.
std::string ShownHat(const CarRoot& rig) {
    for (const Handle<Hat>& hat : rig.hatList) {
        if (hat && hat->Object().IsActive()) return hat->id;
    }
    return "";
}

// The position of the first active field in the arena's list, counted from 0, or -1 when none is
// shown. With only the third field active it gives 2.
int ShownField(const arcade::Arena& arena) {
    const auto shown = std::ranges::find_if(arena.fields, [](const auto& field) { return field && field->IsActive(); });
    return shown == arena.fields.end() ? -1 : static_cast<int>(shown - arena.fields.begin());
}

// The season bar of the main menu, as it stands: its fill and the nodes that it has lit.
Json SeasonBar() {
    const arcade::SeasonsManager* seasons = arcade::SeasonsManager::Instance().Get();
    // Becomes a JSON null in the report, which tells a missing bar from an empty one.
    if (!seasons || !seasons->filler) return nullptr;
    int lit = 0;
    for (const arcade::MatchNode& node : seasons->matchNodes) {
        // A node counts only at practically full size, so one still at half scale is not yet lit.
        if (node.inside && node.inside->IsActiveInHierarchy() && node.inside->LocalScale().x > 0.99F) ++lit;
    }
    return {{"fill", seasons->filler->FillAmount()}, {"lit", lit}};
}

Json Describe(const arcade::RocketCar& car) {
    return {{"name", car.name},
            {"home", car.isHome},
            {"position", Listed(car.Body().Position())},
            {"velocity", Listed(car.Body().Velocity())},
            {"rage", car.inRageMode},
            {"flipping", car.carRoot->isFlipping},
            {"power_up", car.isHavePowerUp},
            {"has_ball", car.haveBall},
            {"model", car.Model().prefab},
            {"hat", ShownHat(*car.carRoot)}};
}

std::string Arcade(Driver&, Arguments&) {
    const Handle<arcade::GameManager>& game = arcade::GameManager::Instance();
    if (!game) throw Refusal("this is not the arcade mode");

    // Indexed by the number of the game state, so the order must match that of the enum; state 2
    // reads as "game". A number past the end makes at() throw.
    constexpr std::array kStates{"menu", "pre_game", "game", "end", "goal"};
    const arcade::RocketManager& score = *arcade::RocketManager::Instance();
    Json match{{"state", kStates.at(static_cast<size_t>(game->gameState))},
               {"score", {score.homeGoals, score.awayGoals}},
               {"ball", Listed(game->ball->Body().Position())},
               {"ball_skin", static_cast<int>(game->ball->balltype)},
               {"field", ShownField(game->CurrentArena())},
               {"season_bar", SeasonBar()},
               {"cars", Json::array()}};
    for (const auto& car : arcade::PlayersManager::Instance()->players) match["cars"].push_back(Describe(*car));
    // Writes compact JSON on one line. Invalid UTF-8, say in a car's name, is replaced rather than
    // making dump throw.
    return match.dump(-1, ' ', false, Json::error_handler_t::replace);
}

// Sends the ball into a goal from just in front of it, for a test that needs a result rather than a match.
std::string Shoot(Driver&, Arguments& arguments) {
    const Handle<arcade::GameManager>& game = arcade::GameManager::Instance();
    if (!game || !game->IsMatchRunning()) throw Refusal("no arcade match is running");
    const std::string side = arguments.Word();
    if (side != "home" && side != "away") throw Refusal("say which side scores: home or away");

    // The home side attacks the away side's goal.
    const bool intoHome = side == "away";
    const Vec3 mouth = game->CurrentArena().SideOf(intoHome).kale->Position();
    // Keeps only the sign of the goal's z, giving a unit vector along the pitch into that goal.
    const Vec3 way = glm::normalize(Vec3(0, 0, mouth.z));
    constexpr float kBefore = 6, kHeight = 4, kSpeed = 40;
    RigidBody& ball = game->ball->Body();
    // With the goal at z -50, way is (0, 0, -1): the ball starts at z -44, 4 above the goal's
    // position, and flies at 40 towards negative z.
    ball.SetPosition(mouth - way * kBefore + Vec3(0, kHeight, 0));
    ball.SetVelocity(way * kSpeed);
    // An empty reply; the goal itself comes in later frames, as the ball still has to travel.
    return {};
}

constexpr Command kCommands[] = {
    {"arcade",
     "the arcade match, with the ball's skin, the field, the season bar and what each car wears; the local car is the "
     "first",
     Arcade},
    {"arcade-shoot", "home|away: that side scores, as the ball is sent into the other's goal", Shoot},
};

}  // namespace

// The span views a constant array with static lifetime, so callers may keep it.
std::span<const Command> ArcadeCommands() {
    return kCommands;
}

}  // namespace korvalen::drive
