/*
 * Dresses a car for a menu or a match, leans and steers its parts, and returns them to their rest
 * pose. Init picks the effects, name and hat, then records the current pose as the one to return
 * to. Each frame TurnWheels makes a steering value out of the change in heading, and ShowSteering
 * applies it to the body and front wheels. Flip sets isFlipping to hold that off until FlipEnded
 * clears it.
 */
#include "client/car/car_root.h"

#include "client/car/somersault.h"
#include "engine/math/random.h"
#include "engine/math/rotation.h"
#include "engine/math/scalar.h"
#include "engine/particles/particle_system.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/text_3d.h"
#include "engine/scene/scene.h"
#include "engine/tween/tweens.h"

namespace korvalen {
namespace {

constexpr float kStraight = 0.5F;
// At this rate the steering goes from straight to full lock in 0.5 / 4 = 0.125 seconds.
constexpr float kAlphaMultiplier = 4;  // of the way from full left to full right, a second
constexpr float kBodyAngle = 7;
constexpr float kWheelAngle = 28;

// A heading that is only settling, by less than this many degrees a frame, is not a turn.
constexpr float kYawNoise = 0.2F;

constexpr Color kLockedColor = Color::Rgb(0x0B1533);

}  // namespace

void CarRoot::Init(const Color& color, std::string_view name, std::string_view hatGUID, bool inMenu) {
    // After ChangeToLockedColor this is false, so the silhouette keeps its flat colour and its
    // exhausts stay off.
    if (colorChange) {
        dashParticle->Object().SetActive(false);
        menuExhaust->SetActive(inMenu);
        gameExhaust->SetActive(!inMenu);
        if (!inMenu) {
            for (Material* paint : FindMaterials(*pivot, "paint")) paint->color = color.WithAlpha(1);
        }
    }
    nitroParticle->Object().SetActive(false);

    rootName = name.empty() ? "undefined_player" : name;
    nameText3D->SetText(rootName);
    nameText3D->Object().SetActive(!inMenu);
    SetHatGUID(hatGUID);
    SetPropertiesBackup();
}

void CarRoot::SetHatGUID(std::string_view hatGUID) {
    // An id that no hat has hides them all.
    for (const Handle<Hat>& hat : hatList) hat->Object().SetActive(hat->id == hatGUID);
}

void CarRoot::SetHat(int index) {
    // An index outside the list, such as -1, leaves the car bareheaded.
    for (int each = 0; each < std::ssize(hatList); ++each) hatList[each]->Object().SetActive(each == index);
}

void CarRoot::SetSticker(const std::string& decal) {
    if (decal.empty()) return;
    for (Material* sticker : FindMaterials(*body, "sticker")) sticker->texture = decal;
}

void CarRoot::ChangeToLockedColor() {
    if (isPremium) return;
    colorChange = false;
    menuExhaust->SetActive(false);
    gameExhaust->SetActive(false);
    for (MeshRenderer* renderer : pivot->GetAllInChildren<MeshRenderer>()) {
        for (Material& material : renderer->materials) {
            // Without lighting and in one colour, the parts show no relief, only an outline.
            material.shading = Shading::Unlit;
            material.color = kLockedColor;
        }
    }
}

void CarRoot::TurnWheels() {
    if (isFlipping) return;
    const float yaw = EulerAngles(Object().Rotation()).y;
    // The exchange stores this frame's yaw and yields the last one. Rounding up after taking off
    // the noise gives whole steps: no change gives ceil(-0.2) = 0, and 1.5 degrees gives ceil(1.3)
    // = 2.
    const float turn = std::ceil(DeltaAngle(std::exchange(_lastYaw, yaw), yaw) - kYawNoise);
    // A step of 1 or -1 holds the present steering. 0 goes back to straight, 2 or more steers
    // towards 1, and -2 or less is clamped to 0, full left.
    if (std::abs(turn) != 1) {
        const float target = turn == 0 ? kStraight : Clamp01(turn);
        _alpha = MoveTowards(_alpha, target, kAlphaMultiplier * Time().deltaTime);
    }
    ShowSteering(_alpha);
}

void CarRoot::ShowSteering(float steering) {
    const Vec3 heading = EulerAngles(Object().Rotation());
    // 0.5 gives no angle at all; 0.75 gives 14 degrees of wheel yaw and 3.5 of lean.
    const float wheelYaw = Lerp(-kWheelAngle, kWheelAngle, steering);
    body->SetRotation(Euler(heading.x, heading.y, Lerp(-kBodyAngle, kBodyAngle, steering)));
    frontLeft->SetLocalRotation(Euler(0, wheelYaw, 0));
    frontRight->SetLocalRotation(Euler(0, 180 + wheelYaw, 0));
}

void CarRoot::Flip() {
    // The moves are relative, so a flip that began in mid-air would leave the car there.
    ResetPropertiesBackup();
    isFlipping = true;
    // The wheels leave the ground; FlipEnded starts the marks again.
    skidMarkLeft->Stop();
    skidMarkRight->Stop();

    Somersault(*pivot).OnComplete(Guard([this] { FlipEnded(); }));
}

void CarRoot::FlipEnded() {
    isFlipping = false;
    ShowSteering(kStraight);
    skidMarkLeft->Play();
    skidMarkRight->Play();
}

void CarRoot::ResetCarForEndPanel() {
    isFlipping = false;
    ShowSteering(kStraight);
    // This must follow ShowSteering, which has just given the body the car's heading.
    body->SetRotation(kNoRotation);
}

void CarRoot::SetPropertiesBackup() {
    // A copy, so that the pivot and body do not end up among the wheels.
    std::vector<Handle<SceneObject>> parts = wheels;
    parts.insert(parts.end(), {pivot, body});
    _propertiesBackup.clear();
    for (const Handle<SceneObject>& part : parts)
        _propertiesBackup.push_back({part, part->LocalPosition(), part->LocalRotation()});
}

void CarRoot::ResetPropertiesBackup() {
    for (const auto& [part, position, rotation] : _propertiesBackup) {
        if (!part) continue;
        // The tweens must go first, or they would move the part away from the restored pose.
        GetScene().GetTweens().Kill(*part);
        part->SetLocalPosition(position);
        part->SetLocalRotation(rotation);
    }
    // The flip's own ending has just been killed with it.
    if (isFlipping) FlipEnded();
}

}  // namespace korvalen
