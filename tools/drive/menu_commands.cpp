/*
 * Answers two questions about the menu as JSON text: which cars stand beside the player's own, and
 * what has been told of the player's presence.
 */
#include <nlohmann/json.hpp>

#include "drive/command.h"
#include "frontend/match_settings/orvo_settings_manager.h"

namespace korvalen::drive {
namespace {

std::string PartyCars(Driver&, Arguments&) {
    if (!OrvoSettingsManager::Instance()) throw Refusal("there is no main menu");
    auto cars = nlohmann::json::array();
    for (const OrvoSettingsManager::MenuCar& car : OrvoSettingsManager::Instance()->MenuCars()) {
        // The player's own car and a stand without a prefab are left out; if that leaves none, the
        // answer is [] and not a refusal.
        if (!car.IsLocal() && car.prefab) cars.push_back(car.carID);
    }
    return cars.dump();
}

std::string Presence(Driver& driver, Arguments&) {
    return nlohmann::json(driver.presence).dump();
}

constexpr Command kCommands[] = {
    {"party-cars", "the cars on the party's stands", PartyCars},
    {"presence", "the words that the back end has been told of the player's presence, oldest first", Presence},
};

}  // namespace

std::span<const Command> MenuCommands() {
    return kCommands;
}

}  // namespace korvalen::drive
