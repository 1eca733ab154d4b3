/*
 * Spawns a car at the stage's position and dresses it for a menu, so the blue handed to Init is
 * not painted on.
 */
#include "client/car/car_unlocked_master.h"

#include "client/car/car_root.h"
#include "client/car/spawn_car.h"
#include "profile/data/data_manager.h"

namespace korvalen {

CarUnlockedMaster::CarUnlockedMaster(SceneObject& spawnPosition) : _spawnPosition(spawnPosition) {}

void CarUnlockedMaster::SpawnCar(std::string_view carId) {
    korvalen::SpawnCar(carId, *_spawnPosition)
        .Init(Color::Rgb(0x0000FF), DataManager::Instance()->GetDisplayName(), kNone, /*inMenu=*/true);
}

}  // namespace korvalen
