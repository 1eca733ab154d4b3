#pragma once

#include "client/gui/framework/widgets_fwd.h"
#include "engine/scene/component.h"
#include "profile/loot/loot.h"

namespace korvalen {

class OrvoMenuManager;
struct Chest;

// The screen on which a chest opens: a stage with its own light and camera, and the widgets in front of it. It only
// shows; the loot is the player's before it appears, and the ChestAnimationHandler leads through it.
class ChestOpeningPanel final : public Component {
public:
    explicit ChestOpeningPanel(OrvoMenuManager& menu) : _menu(menu) {}

    static void Build(OrvoMenuManager& menu);

    void ShowTapHint(bool isShown);
    void ShowRemaining(size_t count);
    void SpawnLootCardDisplay(const ReturnLoot& entry);
    void SpawnNewCar(const ReturnLoot& entry);

    // Takes away the card or the car that was shown last.
    void ClearEntry();

    void ShowSummary();
    void Flash();
    void Close();

private:
    void BuildLayout();
    void Update() override;
    void OnDisable() override;
    void Open(const Chest& chest, const RolledLoot& loot);
    void BuildStage();
    void FillSummary(const RolledLoot& loot);

    OrvoMenuManager& _menu;
    Handle<SceneObject> _menuChestsHolder;
    Handle<SceneObject> _unlock_master;
    Handle<ui::Text> _chestName_Text;
    Handle<SceneObject> _tapTapInfo;
    Handle<SceneObject> _lootCardDisplay_position;
    Handle<SceneObject> _remainingLoot_Panel;
    Handle<ui::Text> _remainingLoot_Text;
    Handle<SceneObject> _summary;
    Handle<SceneObject> _lootRewardPanel_Position;
    Handle<ui::Image> _flash;
};

}  // namespace korvalen
