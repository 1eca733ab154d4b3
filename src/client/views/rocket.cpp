#include "client/views/rocket.h"

#include "client/cameras/camera_manager.h"
#include "client/car/car_root.h"
#include "client/car/spawn_car.h"
#include "client/match/game_context.h"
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

void Rocket::Initialize() {
    const sim::Car& car = *_context.CurrentFrame().GetCar(sim::EntityRefCar(Entity()));
    _player = car.Fields.Player;
    _owner = car.Fields.Owner;
    _isLocal = _context.IsControlledHere(_player);
    _lookAtTargetRoot = Object().AddChild("LookAtTargetRoot");
    _lookAtTarget = _lookAtTargetRoot->AddChild("LookAtTarget");
    _context.GetRegister().Add(*this);
    SubscribeToEvents();
    BuildModel();

    const sim::Gameplay* gameplay = _context.GetGameplay();
    const bool hasStarted = gameplay && gameplay->State() > sim::EGameplayState::Preparation;
    _car->nameText3D->SetEnabled(hasStarted);
    if (hasStarted && _isLocal) GetScene().Services().Get<CameraManager>().EnableGameCamera();
}

void Rocket::BuildModel() {
    const sim::Frame& frame = _context.CurrentFrame();
    const sim::CarSettings& settings = frame.GetCar(sim::EntityRefCar(Entity()))->Settings(frame);
    const sim::RuntimePlayer& player = _context.GetPlayerConfig(_player);
    const Catalogue& catalogue = GetScene().Services().Get<const Catalogue>();

    // The entity is at the middle of its box, and the model stands on the ground below.
    _car = SpawnCar(player.CarID.value_or(""), Object());
    _car->Object().SetLocalPosition(kUp * -settings.PhysicsSettings.Extents.Y.AsFloat());
    _car->Init(_context.GetTeamColor(_player), player.PlayerName.value_or(""), player.HatID.value_or(""),
               /*inMenu=*/false);
    _car->SetSticker(catalogue.DecalOf(player.StickerID.value_or("")));
    if (_isLocal) _car->nameText3D->color = kOwnNameColor;
    _car->dashTime = settings.DashTime.AsFloat();
    _car->nitroTime = settings.NitroDuration.AsFloat();
    _car->nitroParticle->Object().SetActive(true);
    ShowNitro(false);
}

void Rocket::SubscribeToEvents() {
    Events& events = _context.GetEvents();
    const auto synchronizeNitro = [this](const auto&) { SynchronizeNitro(); };
    events.Subscribe<sim::EventGameplayWarmup>(*this, synchronizeNitro);
    events.Subscribe<sim::EventGameplayPaused>(*this, synchronizeNitro);
    events.Subscribe<sim::EventGameplayResumed>(*this, synchronizeNitro);
    events.Subscribe<sim::EventGameplayStarted>(*this, [this](const auto&) { _car->nameText3D->SetEnabled(true); });
    events.Subscribe<sim::EventBounce>(*this, [this](const auto& bounce) { OnBounce(bounce); });
    events.Subscribe<sim::EventNitroActivated>(*this, [this](const auto& nitro) {
        if (nitro.Car == Entity()) ShowNitro(true);
    });
    events.Subscribe<sim::EventNitroDeactivated>(*this, [this](const auto& nitro) {
        if (nitro.Car == Entity()) ShowNitro(false);
    });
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

void Rocket::ShowNitro(bool isBurning) {
    if (isBurning) {
        _car->nitroParticle->Play();
    } else {
        _car->nitroParticle->Stop();
    }
}

void Rocket::SynchronizeNitro() {
    const sim::Car* car = _context.CurrentFrame().GetCar(sim::EntityRefCar(Entity()));
    ShowNitro(car && car->Fields.IsNitroActive);
}

void Rocket::SetActive(bool isActive) {
    _car->Object().SetActive(isActive);
    SynchronizeNitro();
}

void Rocket::Restore() {
    _car->ResetPropertiesBackup();
}

void Rocket::Tick() {
    if (_isLocal) AimAtBall();
    if (CarGauges* gauges = Gauges()) UpdateGauges(*gauges);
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
    const sim::CarFields& car = _context.CurrentFrame().GetCar(sim::EntityRefCar(Entity()))->Fields;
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
