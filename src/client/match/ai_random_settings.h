#pragma once

#include <string>
#include <vector>

#include "sim/config/runtime_player.h"

namespace korvalen {

class AssetStore;
class Random;
struct Catalogue;

// Makes up bots that pass for players: a car, sometimes a sticker, a name. They keep pace with the local player's
// points.
class AIRandomSettings {
public:
    // Throws DataError for settings that name bots that are not there.
    AIRandomSettings(const AssetStore& assets, const lockstep::AssetDatabase& simulationAssets,
                     const Catalogue& catalogue, Random& random);

    // Its team is left to the caller.
    sim::RuntimePlayer CreateRandom() const;
    std::string CreateRandomName() const;

    // "car_03_level2" gives "car_03".
    static std::string CarSettingsGuidToCarID(std::string_view carSettingsGuid);

private:
    // The bots that a player meets from so many points on.
    struct Tier {
        int fromPoints = 0;
        sim::AISettingsLink AI;
    };

    const sim::AISettingsLink& AIFor(int points) const;

    const Catalogue& _catalogue;
    Random& _random;
    std::vector<Tier> _tiers;  // rising
    std::vector<std::string> _randomNames;
};

}  // namespace korvalen
