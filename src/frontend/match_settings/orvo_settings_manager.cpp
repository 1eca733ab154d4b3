/*
 * Keeps the list of cars on the menu's turntables in step with the scene, and the local player's
 * choices in step with the configuration for matches. Nearly all changes to the list go through
 * SpawnMenuCar, which removes the user's old car, builds the new one and updates the stand. For
 * the local car, Equip then writes the configuration and SetCarSettings raises
 * onPlayerConfigChanged. Init has to run before the menus are used, and the setters for car, hat
 * and sticker need a local car that has already been spawned.
 */
#include "frontend/match_settings/orvo_settings_manager.h"

#include <algorithm>

#include "base/log.h"
#include "client/car/car_root.h"
#include "client/car/spawn_car.h"
#include "engine/scene/scene.h"
#include "frontend/chests/chest_widgets.h"
#include "frontend/garage/garage_panel.h"
#include "frontend/match_settings/menu_turntable.h"
#include "frontend/matchmaking/matchmaking_helper.h"
#include "frontend/matchmaking/room/player_properties.h"
#include "frontend/menu/orvo_menu_manager.h"
#include "frontend/store/store_panel.h"
#include "platform/rooms/room_network.h"
#include "profile/catalogue/catalogue.h"
#include "profile/data/data_manager.h"
#include "profile/setup/matchmaking_settings.h"
#include "profile/setup/run_switches.h"
#include "profile/setup/runtime_setup.h"
#include "sim/settings/gameplay_settings.h"

namespace korvalen {
namespace {

sim::RuntimePlayer& PlayerConfig() {
    return RuntimeSetup::Instance()->PlayerConfig();
}

}  // namespace

void OrvoSettingsManager::Awake() {
    Singleton::Awake();
    // Just the object that is the singleton's instance offers itself as MatchDefaults, so a second
    // one cannot take its place.
    if (IsInstance()) GetScene().Services().Provide<MatchDefaults>(*this);
}

void OrvoSettingsManager::Init() {
    // Both flags stay down until the inventory, the panels and the defaults are in place.
    ready = inventoryReady = false;
    const Catalogue& catalogue = GetScene().Services().Get<const Catalogue>();
    DataManager& profile = *DataManager::Instance();
    profile.ChangeTogether([&] {
        for (const KorvalenMarketList* list : {&catalogue.carsList, &catalogue.stickerList}) {
            for (const KorvalenProduct& product : list->products) profile.AddNewInventoryToData(product.ID);
        }
    });
    OrvoMenuManager& menu = *OrvoMenuManager::Instance();
    GaragePanel::Build(menu);
    BuildStorePanel(menu);
    BuildChestWidgets(menu);
    menu.SetMainMenuPanelsOnStart();

    teamCount = GetDefaultTeamCount();
    matchMakingVersion = GetScene().Services().Get<MatchmakingSettings>().Version;
    ready = inventoryReady = true;
}

// The pointer leads into _menuCars, so any spawn or despawn can invalidate it. Null means that the
// user has no car here.
OrvoSettingsManager::MenuCar* OrvoSettingsManager::FindMenuCar(std::string_view userID) {
    const auto car = std::ranges::find(_menuCars, userID, &MenuCar::userID);
    return car != _menuCars.end() ? &*car : nullptr;
}

bool OrvoSettingsManager::IsTurnTableOccupied(const SceneObject& turnTable) const {
    return std::ranges::any_of(_menuCars, [&](const MenuCar& car) { return car.turntable.Get() == &turnTable; });
}

// Takes the car by value, because the despawn below erases the user's old entry, and a reference
// to that entry would dangle. The turntable must be set.
void OrvoSettingsManager::SpawnMenuCar(MenuCar car) {
    // Has to come before ShowOccupant: when the new car takes the same stand, the despawn would
    // otherwise mark it as vacant again.
    DespawnMenuCar(car.userID);
    car.prefab = SpawnCar(car.carID, *car.turntable);
    car.prefab->Init(kWhite, car.displayName, car.hatID, /*inMenu=*/true);
    car.prefab->SetSticker(GetScene().Services().Get<const Catalogue>().DecalOf(car.stickerID));
    if (const auto* stand = car.turntable->Get<MenuTurntable>()) {
        stand->ShowOccupant(car.displayName, MatchmakingHelper(GetScene()).GetReadyflag(car.userID));
    }
    _menuCars.push_back(car);
    // The car is already in the list when Equip raises the change event, so listeners can find it
    // there.
    if (car.IsLocal()) Equip(car);
}

void OrvoSettingsManager::Equip(const MenuCar& car) {
    const KorvalenProduct& product = GetScene().Services().Get<const Catalogue>().carsList.ProductOrDefault(car.carID);
    const InventoryData* owned = DataManager::Instance()->GetInventoryDataWithId(product.ID);
    // A car that is not owned counts as level 0, and so does every car in a development run.
    const int level = owned && !GetScene().Services().Get<RunSwitches>().development ? owned->level : 0;
    // Takes the product's ID and not the car's, since the catalogue may have answered an unknown
    // carID with its default.
    PlayerConfig().CarID = product.ID;
    PlayerConfig().HatID = car.hatID;
    PlayerConfig().StickerID = car.stickerID;
    // Comes last, because it raises the change event, and by then car, hat and sticker must all be
    // written.
    SetCarSettings(product.CarSettingsAtStoredLevel(level).Guid);
}

void OrvoSettingsManager::DespawnMenuCar(std::string_view userID) {
    const auto car = std::ranges::find(_menuCars, userID, &MenuCar::userID);
    if (car == _menuCars.end()) return;
    car->prefab->Object().Destroy();
    if (const auto* stand = car->turntable->Get<MenuTurntable>()) stand->ShowVacancy();
    _menuCars.erase(car);
}

void OrvoSettingsManager::DespawnRemoteMenuCars() {
    // Goes over a copy, as each despawn erases from _menuCars and would invalidate the loop's
    // iterators.
    for (const MenuCar& car : std::vector(_menuCars)) {
        if (!car.IsLocal()) DespawnMenuCar(car.userID);
    }
}

void OrvoSettingsManager::UpdateRemoteMenuCar(MenuCar car, std::span<const Handle<SceneObject>> turnTables) {
    if (car.IsLocal()) return;
    if (const MenuCar* shown = FindMenuCar(car.userID)) car.turntable = shown->turntable;
    for (const Handle<SceneObject>& stand : turnTables) {
        // The first free stand wins, because the turntable is set from then on. If the first of
        // two stands is taken, the car gets the second; if both are, it is not shown.
        if (!car.turntable && !IsTurnTableOccupied(*stand)) car.turntable = stand;
    }
    if (car.turntable) SpawnMenuCar(std::move(car));
}

void OrvoSettingsManager::MenuCarFromRightToLeft(const SceneObject& right, SceneObject& left) {
    const auto onRight =
        std::ranges::find_if(_menuCars, [&](const MenuCar& car) { return car.turntable.Get() == &right; });
    if (onRight == _menuCars.end() || IsTurnTableOccupied(left)) return;
    // A copy, since SpawnMenuCar erases the original entry. That same step marks the right stand
    // as vacant.
    MenuCar moved = *onRight;
    moved.turntable = left;
    SpawnMenuCar(std::move(moved));
}

void OrvoSettingsManager::SetCarID(const std::string& carID) {
    // Changing the model means a new spawn, so the whole entry is copied, which carries hat,
    // sticker, name and stand over to the new car.
    MenuCar car = *FindLocalMenuCar();
    car.carID = carID;
    SpawnMenuCar(std::move(car));
}

void OrvoSettingsManager::SetCarSettings(const std::string& carSettingsGUID) {
    PlayerConfig().CarSettings = carSettingsGUID;
    onPlayerConfigChanged.Raise();
}

void OrvoSettingsManager::SpawnMenuHat(const std::string& hatGUID) {
    // A hat is changed on the standing car, without a new spawn, so the list entry and the
    // configuration are both updated here by hand.
    MenuCar& car = *FindLocalMenuCar();
    PlayerConfig().HatID = car.hatID = hatGUID;
    car.prefab->SetHatGUID(hatGUID);
    onPlayerConfigChanged.Raise();
}

void OrvoSettingsManager::SetSticker(const std::string& stickerGUID) {
    MenuCar& car = *FindLocalMenuCar();
    PlayerConfig().StickerID = car.stickerID = stickerGUID;
    car.prefab->SetSticker(GetScene().Services().Get<const Catalogue>().DecalOf(stickerGUID));
    onPlayerConfigChanged.Raise();
}

void OrvoSettingsManager::SetTeamCount(int playerCount) {
    ready = true;
    const auto& assets = GetScene().Services().Get<const lockstep::AssetDatabase>();
    const sim::GameplaySettingsTeams* mode = sim::GameplaySettingsTeams::FindSettings(assets, playerCount);
    // Without settings for this count, the team count and the match configuration keep their
    // earlier values.
    if (!mode) return log::Error("No team gameplay settings found for player count = {}", playerCount);

    teamCount = playerCount;
    sim::RuntimeConfig& match = RuntimeSetup::Instance()->GameConfig();
    match.GameplaySettings = mode->Guid();
    match.LevelSettings = mode->LevelSettings;
    match.Map = mode->Map;
}

std::string OrvoSettingsManager::GetModesDisplayString() const {
    // The count is used twice, so 3 gives "3vs3" on the second line.
    return fmt::format("Modes\n{0}vs{0}", teamCount);
}

int OrvoSettingsManager::GetDefaultTeamCount() const {
    const auto& assets = GetScene().Services().Get<const lockstep::AssetDatabase>();
    const sim::GameplaySettings* mode = RuntimeSetup::Instance()->GameConfig().GameplaySettings.Instance(assets);
    // Zero stands for a configuration whose gameplay settings are not found.
    return mode ? mode->Players : 0;
}

bool OrvoSettingsManager::CanOpen(const std::string& cantOpenMessage) const {
    const bool isReady = GetReadyFlag(GetScene().Services().Get<RoomNetwork>().LocalPlayer());
    log::Debug("--------> Ready flag : {}", isReady ? "True" : "False");
    if (isReady) OrvoMenuManager::Instance()->ShowNotificationMessage(cantOpenMessage);
    return !isReady;
}

}  // namespace korvalen
