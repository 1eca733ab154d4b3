#pragma once

#include <span>
#include <string>
#include <vector>

#include "base/event.h"
#include "engine/scene/singleton.h"
#include "services/menus/menu_hooks.h"

namespace korvalen {

class CarRoot;

// The menus' settings hub. It keeps the cars that stand on the turntables, and writes what the player chooses into the
// configurations that matches start from.
class OrvoSettingsManager final : public Singleton<OrvoSettingsManager>, public IManager, public MatchDefaults {
public:
    struct MenuCar {
        std::string userID;  // empty for the local player's
        std::string carID;
        std::string hatID;
        std::string stickerID;
        std::string displayName;
        Handle<SceneObject> turntable;
        Handle<CarRoot> prefab;

        bool IsLocal() const { return userID.empty(); }
    };

    void Init() override;

    // Replaces the user's car. The local one also becomes the car of the player's configuration.
    void SpawnMenuCar(MenuCar car);
    void DespawnMenuCar(std::string_view userID);
    void DespawnRemoteMenuCars();

    // Keeps a party member on their stand, or gives them the first free one, if any.
    void UpdateRemoteMenuCar(MenuCar car, std::span<const Handle<SceneObject>> turnTables);

    // Closes the gap that a member has left on the first party stand.
    void MenuCarFromRightToLeft(const SceneObject& right, SceneObject& left);

    const std::vector<MenuCar>& MenuCars() const { return _menuCars; }
    MenuCar* FindMenuCar(std::string_view userID);
    MenuCar* FindLocalMenuCar() { return FindMenuCar(""); }
    bool IsTurnTableOccupied(const SceneObject& turnTable) const;

    // The local player's equipment.
    void SetCarID(const std::string& carID);
    void SetCarSettings(const std::string& carSettingsGUID);
    void SpawnMenuHat(const std::string& hatGUID);
    void SetSticker(const std::string& stickerGUID);

    void SetTeamCount(int playerCount) override;
    void SetMatchMakingVersion(const std::string& version) override { matchMakingVersion = version; }
    std::string GetModesDisplayString() const;
    int GetDefaultTeamCount() const;

    // False, with the message as a toast, while the player has told their party that they are ready.
    bool CanOpen(const std::string& cantOpenMessage) const;

    std::string matchMakingVersion;
    int teamCount = 0;
    bool ready = false;
    bool inventoryReady = false;

    Event<> onPlayerConfigChanged;

private:
    void Awake() override;
    void Equip(const MenuCar& car);

    std::vector<MenuCar> _menuCars;
};

}  // namespace korvalen
