/*
 * Builds the menu's stage from a data file and turns the player's own car. The root carries the
 * light and the camera scaler, and the stands hang under a holder, which the menu hides on other
 * tabs while the root stays active.
 */
#include "frontend/menu/home/menu_stage.h"

#include "base/asset_store.h"
#include "engine/math/rotation.h"
#include "engine/model/model.h"
#include "engine/render/environment.h"
#include "engine/render/soft_shadow.h"
#include "engine/scene/scene.h"
#include "frontend/menu/home/iphonex_scaler.h"

namespace korvalen {
namespace {

constexpr float kDegreesPerSecond = 18;

// Returns the plate inside the stand, not the stand itself, so that turning it leaves the rest of
// the model still.
SceneObject& BuildStand(SceneObject& holder, const DataNode& place, std::string name) {
    SceneObject& stand = SpawnModel("models/menu/turntable.json", holder);
    stand.SetLocalPosition(place["position"].As<Vec3>());
    stand.SetLocalScale(place["scale"].AsFloat());
    stand.GetInChildren<SoftShadow>()->groundHeight.reset();
    SceneObject& turntable = *stand.Find("plate");
    turntable.SetName(std::move(name));
    turntable.SetLocalRotation(AngleAxis(place["heading"].AsFloat(), kUp));
    return turntable;
}

}  // namespace

MenuStage& MenuStage::Build(SceneObject& parent) {
    const DataNode look = parent.GetScene().Assets().ReadData("setup/menu_stage.json");
    SceneObject& root = parent.AddChild("mainMenuStage");
    root.Add<Environment>(look["lighting"].As<Lighting>());
    root.Add<IPhoneXScaler>();

    auto& stage = root.Add<MenuStage>();
    SceneObject& holder = root.AddChild("mainMenuCar_Holder");
    // In the file's order: the player's own stand, then the party's left and right ones.
    const std::vector<DataNode> stands = look["stands"].Elements(3);
    stage.mainMenuCar_Holder = holder;
    stage.player_1_turntable = BuildStand(holder, stands[0], "player_1_turntable");
    stage.partyTurntables = {BuildStand(holder, stands[1], "player_2_turntable"),
                             BuildStand(holder, stands[2], "player_3_turntable")};
    return stage;
}

// Turns by 18 degrees a second, a full round in 20 seconds, whatever the frame rate. The party's
// turntables keep the heading they were built with.
void MenuStage::Update() {
    if (!mainMenuCar_Holder->IsActive()) return;
    // Normalized each frame, since rounding errors would otherwise add up over many small turns.
    player_1_turntable->SetLocalRotation(
        glm::normalize(AngleAxis(kDegreesPerSecond * Time().deltaTime, kUp) * player_1_turntable->LocalRotation()));
}

}  // namespace korvalen
