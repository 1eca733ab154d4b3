#include "client/views/rocket.h"

#include "client/cameras/camera_manager.h"
#include "client/car/car_root.h"
#include "client/car/spawn_car.h"
#include "client/match/game_context.h"
#include "client/match/shown_name.h"
#include "client/views/car_gauges.h"
#include "client/views/orb.h"
#include "engine/math/rotation.h"
#include "engine/math/scalar.h"
#include "engine/particles/effect.h"
#include "engine/particles/particle_system.h"
#include "engine/render/text_3d.h"
#include "engine/scene/scene.h"
#include "engine/tween/tweens.h"
#include "profile/catalogue/catalogue.h"
#include "sim/frame/frame.h"
#include "sim/settings/car_settings.h"

namespace korvalen {
namespace {

// The camera looks this share of the way from the car to the ball.
constexpr float kLookAheadShare = 0.5F;

constexpr Color kOwnNameColor = Color::Rgb(0xFFC928);

// The dash gauge jumps to full from here.
constexpr float kNearlyCharged = 0.8F;

}  // namespace

const sim::Car& Rocket::Car() const {
    return *_context.CurrentFrame().GetCar(sim::EntityRefCar(Entity()));
}

void Rocket::Initialize() {
    _player = Car().Fields.Player;
    _config = _context.GetPlayerConfig(_player);
    _owner = Car().Fields.Owner;
    _isLocal = _context.IsControlledHere(_player);
    _lookAtTargetRoot = Object().AddChild("LookAtTargetRoot");
    _lookAtTarget = _lookAtTargetRoot->AddChild("LookAtTarget");
    _context.GetRegister().Add(*this);
    SubscribeToEvents();
    BuildModel();
    // Someone who rejoins may find the dash charged, and then nothing moves its gauge.
    if (CarGauges* gauges = Gauges()) gauges->SetDashFill(Fraction(Car().Fields.DashTime.AsFloat(), _car->dashTime));

    const sim::Gameplay* gameplay = _context.GetGameplay();
    // The names show from the warm-up to the final whistle, and not behind the results.
    const bool hasStarted = gameplay && gameplay->State() > sim::EGameplayState::Preparation;
    _car->nameText3D->SetEnabled(hasStarted && gameplay->State() != sim::EGameplayState::Finished);
    if (hasStarted && _isLocal) GetScene().Services().Get<CameraManager>().EnableGameCamera();
}

// Prediction cannot foresee a player's data, so a rollback may give a car that it spawned to someone else.
bool Rocket::IsOutdated() const {
    return Car().Fields.Player != _player || _context.GetPlayerConfig(_player) != _config;
}

void Rocket::BuildModel() {
    const sim::CarSettings& settings = Car().Settings(_context.CurrentFrame());
    const Catalogue& catalogue = GetScene().Services().Get<const Catalogue>();

    // The entity is at the middle of its box, and the model stands on the ground below.
    _car = SpawnCar(_config.CarID.value_or(""), Object());
    _car->Object().SetLocalPosition(kUp * -settings.PhysicsSettings.Extents.Y.AsFloat());
    _car->Init(_context.GetTeamColor(_player), ShownName(_config), _config.HatID.value_or(""),
               /*inMenu=*/false);
    _car->SetSticker(catalogue.DecalOf(_config.StickerID.value_or("")));
    if (_isLocal) _car->nameText3D->color = kOwnNameColor;
    _car->dashTime = settings.DashTime.AsFloat();
    _car->nitroTime = settings.NitroDuration.AsFloat();
    _car->nitroParticle->Object().SetActive(true);
    _car->nitroParticle->Stop();
}

void Rocket::SubscribeToEvents() {
    Events& events = _context.GetEvents();
    events.Subscribe<sim::EventGameplayStarted>(*this, [this](const auto&) { _car->nameText3D->SetEnabled(true); });
    events.Subscribe<sim::EventGameplayFinished>(*this, [this](const auto&) { _car->nameText3D->SetEnabled(false); });
    events.Subscribe<sim::EventBounce>(*this, [this](const auto& bounce) { OnBounce(bounce); });
    events.Subscribe<sim::EventDashFinished>(*this, [this](const auto& dash) {
        if (dash.Car == Entity() && dash.IsSuccess) _car->Flip();
    });
    events.Subscribe<sim::EventScored>(*this, [this](const auto&) {
        if (CarGauges* gauges = Gauges()) gauges->SetDashFill(0);
    });
}

void Rocket::OnBounce(const sim::EventBounce& bounce) {
    const Rocket* other = _context.GetRegister().FindRocketByCar(bounce.Other);
    if (bounce.Car != Entity() || !other) return;
    SceneObject& sparks = SpawnEffect("effects/contact_sparks.json", *Object().Parent()).Object();
    sparks.SetPosition((Object().Position() + other->Object().Position()) / 2.0F);
}

// The flame follows the frame and not the nitro events, as an event that was mispredicted is never taken back.
void Rocket::SynchronizeNitro() {
    ParticleSystem& flame = *_car->nitroParticle;
    const sim::Gameplay* gameplay = _context.GetGameplay();
    const bool isBurning = Car().Fields.IsNitroActive && gameplay && gameplay->IsRunning();
    if (isBurning == flame.IsEmitting()) return;
    isBurning ? flame.Play() : flame.Stop();
}

void Rocket::SetActive(bool isActive) {
    _car->Object().SetActive(isActive);
}

void Rocket::Restore() {
    _car->ResetPropertiesBackup();
}

void Rocket::Tick() {
    if (_isLocal) AimAtBall();
    if (CarGauges* gauges = Gauges()) UpdateGauges(*gauges);
    SynchronizeNitro();
    _car->TurnWheels();
}

void Rocket::AimAtBall() {
    if (const Orb* orb = _context.GetRegister().GetOrb()) _orbLastPosition = orb->Object().Position();
    const Vec3 toBall = _orbLastPosition - Object().Position();
    _lookAtTargetRoot->SetRotation(LookRotation({toBall.x, 0, toBall.z}));
    _lookAtTarget->SetLocalPosition(kForward * kLookAheadShare * std::hypot(toBall.x, toBall.z));
}

CarGauges* Rocket::Gauges() const {
    return _isLocal ? GetScene().Services().Find<CarGauges>() : nullptr;
}

void Rocket::UpdateGauges(CarGauges& gauges) {
    const sim::CarFields& car = Car().Fields;
    if (_car->Object().IsActive()) DashDisplayUpdate(gauges, car.DashTime.AsFloat(), _car->dashTime);
    gauges.SetNitroFill(Fraction(car.NitroTime.AsFloat(), _car->nitroTime));
}

void Rocket::DashDisplayUpdate(CarGauges& gauges, float dashTime, float full) {
    if (dashTime > 0 && dashTime < full) {
        gauges.SetDashFill(dashTime / full >= kNearlyCharged ? 1 : dashTime / full);
    } else if (dashTime == 1) {
        GetScene().GetTweens().Restart(CarGauges::kDashReadyTween);
        gauges.SetDashFill(1);
    } else if (dashTime == 0) {
        GetScene().GetTweens().Pause(CarGauges::kDashReadyTween);
        gauges.SetDashFill(0);
    }
}

}  // namespace korvalen
