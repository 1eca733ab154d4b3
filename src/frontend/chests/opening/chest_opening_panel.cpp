/*
 * Runs the screen from the moment the LootManager reports an opened chest until the player leaves
 * it. Open resets what the last chest left behind, fills the summary and builds a new stage with
 * its ChestAnimationHandler, which then calls back into the panel as the player taps. The stage
 * hangs on the scene's root, not on the panel, so OnDisable has to destroy it.
 */
#include "frontend/chests/opening/chest_opening_panel.h"

#include "base/asset_store.h"
#include "client/car/car_unlocked_master.h"
#include "engine/camera/virtual_camera.h"
#include "engine/model/model.h"
#include "engine/particles/effect.h"
#include "engine/render/environment.h"
#include "engine/render/soft_shadow.h"
#include "engine/ui/widget_tweens.h"
#include "engine/ui/widgets/image.h"
#include "engine/ui/widgets/text.h"
#include "frontend/chests/opening/chest_animation_handler.h"
#include "frontend/chests/opening/loot_display.h"
#include "frontend/menu/orvo_menu_manager.h"
#include "profile/loot/chest.h"
#include "profile/loot/loot_manager.h"
#include "services/backend/backend_manager.h"

namespace korvalen {
namespace {

// With a full 360 degrees about one axis each round ends where it began, and the linear ease keeps
// the speed even, so the endless loop shows no seam.
void KeepTurning(SceneObject& object, const Vec3& angles, float seconds) {
    tween::RotateLocalBy(object, angles, seconds).SetEase(Ease::Linear).SetLoops(Tween::kEndless);
}

}  // namespace

void ChestOpeningPanel::Build(OrvoMenuManager& menu) {
    auto& panel = menu.chestOpenning_Panel->Add<ChestOpeningPanel>(menu);
    panel.BuildLayout();
    LootManager::Instance()->onChestOpened.Subscribe(
        panel, [&panel](const Chest& chest, const RolledLoot& loot) { panel.Open(chest, loot); });
}

void ChestOpeningPanel::Open(const Chest& chest, const RolledLoot& loot) {
    _menu.OpenChestOpenningPanel();
    BackendManager::Instance()->UpdateInGameStatus(presence::kChestOpening);
    // The last opening ended with the summary shown and the chest's name hidden, so both are put
    // back here. This comes before the handler is built, whose entrance shows the tap hint again.
    for (const Handle<SceneObject>& part : {_tapTapInfo, _remainingLoot_Panel, _summary}) part->SetActive(false);
    _lootCardDisplay_position->DestroyChildren();
    _chestName_Text->SetText(chest.GetDisplayText());
    _chestName_Text->Object().SetActive(true);
    FillSummary(loot);

    // The stage has to stand before the next Update, which closes the panel when it finds none.
    BuildStage();
    ChestAnimationHandler::Build(*_menuChestsHolder, chest.prefab, *this).Init(loot);
}

void ChestOpeningPanel::BuildStage() {
    const DataNode look = GetScene().Assets().ReadData("setup/chest_stage.json");
    SceneObject& stage = GetScene().Root().AddChild("menuChestsHolder");
    _menuChestsHolder = stage;
    stage.Add<Environment>(look["lighting"].As<Lighting>());
    Read(look["camera"], stage.AddChild("chestCamera").Add<VirtualCamera>());
    KeepTurning(*SpawnModel("models/chests/parts/sunburst.json", stage).Find("rays"), {0, 0, 360}, 50);
    SpawnEffect("effects/chest_sparkles.json", stage);
}

void ChestOpeningPanel::OnDisable() {
    // The stage may already be gone, for instance when its loss is what made Update close the
    // panel.
    if (_menuChestsHolder) _menuChestsHolder->Destroy();
}

// The stage does not outlast a change of screen, and without it nothing here would answer a tap.
void ChestOpeningPanel::Update() {
    if (!_menuChestsHolder) Close();
}

// Leaves the stage to OnDisable, so that it goes away however the panel is switched off.
void ChestOpeningPanel::Close() {
    _menu.CloseChestOpenningPanel();
}

void ChestOpeningPanel::ShowTapHint(bool isShown) {
    _tapTapInfo->SetActive(isShown);
}

// Gets the full count at the unlocking and the count without the shown entry after each throw: a
// chest of three shows 3, 2, 1, 0.
void ChestOpeningPanel::ShowRemaining(size_t count) {
    _remainingLoot_Text->SetText(std::to_string(count));
    _remainingLoot_Panel->SetActive(true);
}

void ChestOpeningPanel::SpawnLootCardDisplay(const ReturnLoot& entry) {
    LootDisplay::Build(*_lootCardDisplay_position, entry).Throw();
}

void ChestOpeningPanel::SpawnNewCar(const ReturnLoot& entry) {
    // A child of the stage, so a car still standing when the panel closes goes with it. ClearEntry
    // takes it away sooner, through _unlock_master.
    SceneObject& master = _menuChestsHolder->AddChild("unlock_master");
    _unlock_master = master;
    master.SetLocalPosition({0, -2, -1});
    master.SetLocalScale(0.1F);
    tween::Scale(master, 0.7F, 0.5F).SetEase(Ease::OutBack);

    SceneObject& plate = *SpawnModel("models/chests/parts/car_stage.json", master).Find("plate");
    KeepTurning(plate, {0, 360, 0}, 11);
    master.Add<CarUnlockedMaster>(plate).SpawnCar(entry.loot.ItemID());
    // Has to follow SpawnCar, or the loop would miss any shadows that come with the car.
    for (SoftShadow* shadow : master.GetAllInChildren<SoftShadow>()) shadow->groundHeight.reset();
    SpawnEffect("effects/new_car_confetti.json", *_menuChestsHolder);
    BuildNewCarBanner(*_lootCardDisplay_position, entry);
    Flash();
}

// Also called before the first throw, when there is no entry yet but the chest's name has to make
// room. The car is checked for because a card leaves _unlock_master empty.
void ChestOpeningPanel::ClearEntry() {
    _chestName_Text->Object().SetActive(false);
    _lootCardDisplay_position->DestroyChildren();
    if (_unlock_master) _unlock_master->Destroy();
}

void ChestOpeningPanel::ShowSummary() {
    ClearEntry();
    _remainingLoot_Panel->SetActive(false);
    _summary->SetActive(true);
}

void ChestOpeningPanel::Flash() {
    // A fade still running from an earlier flash would go on lowering the alpha alongside the new
    // one. The burst and a new car both flash.
    GetScene().GetTweens().Kill(*_flash);
    _flash->SetAlpha(0.7F);
    tween::Fade(*_flash, 0, 0.4F);
}

}  // namespace korvalen
