#include <nlohmann/json.hpp>

#include "arcade/ball/ball.h"
#include "arcade/car/rocket_car.h"
#include "arcade/match/game_manager.h"
#include "arcade/match/players_manager.h"
#include "arcade/match/rocket_manager.h"
#include "client/car/car_root.h"
#include "drive/command.h"
#include "engine/scene/scene_object.h"

namespace korvalen::drive {
namespace {

using Json = nlohmann::ordered_json;

Json Listed(const Vec3& vector) {
    return {vector.x, vector.y, vector.z};
}

Json Describe(const arcade::RocketCar& car) {
    return {{"name", car.name},
            {"home", car.isHome},
            {"position", Listed(car.Body().Position())},
            {"velocity", Listed(car.Body().Velocity())},
            {"rage", car.inRageMode},
            {"flipping", car.carRoot->isFlipping},
            {"power_up", car.isHavePowerUp},
            {"has_ball", car.haveBall}};
}

std::string Arcade(Driver&, Arguments&) {
    const Handle<arcade::GameManager>& game = arcade::GameManager::Instance();
    if (!game) throw Refusal("this is not the arcade mode");

    constexpr std::array kStates{"menu", "pre_game", "game", "end", "goal"};
    const arcade::RocketManager& score = *arcade::RocketManager::Instance();
    Json match{{"state", kStates.at(static_cast<size_t>(game->gameState))},
               {"score", {score.homeGoals, score.awayGoals}},
               {"ball", Listed(game->ball->Body().Position())},
               {"cars", Json::array()}};
    for (const auto& car : arcade::PlayersManager::Instance()->players) match["cars"].push_back(Describe(*car));
    return match.dump(-1, ' ', false, Json::error_handler_t::replace);
}

constexpr Command kCommands[] = {
    {"arcade", "the arcade match; the local car is the first", Arcade},
};

}  // namespace

std::span<const Command> ArcadeCommands() {
    return kCommands;
}

}  // namespace korvalen::drive
