// The gestures of CarRoot. Every move is relative to the pose that the part has when the move begins.

#include "client/car/car_root.h"
#include "engine/scene/scene.h"
#include "engine/tween/tweens.h"

namespace korvalen {
namespace {

// `height` is an offset from the part's local y when the tween starts, so two lifts that cancel
// out, such as 0.2 and -0.2, leave the part where it was.
Tween& Lift(SceneObject& part, float height, float seconds, Ease ease = Ease::Linear) {
    return tween::MoveLocalY(part, height, seconds).SetRelative().SetEase(ease);
}

Tween& Turn(SceneObject& part, const Vec3& angles, float seconds, Ease ease = Ease::Linear) {
    return tween::RotateLocalBy(part, angles, seconds).SetEase(ease);
}

void Bounce(CarRoot& car, Sequence& steps, const std::string& id) {
    // The bob is a tween of its own, not a step, so it runs beside the tilts from the start. It
    // needs the same id as the sequence, or ending the gesture by its id would leave the body
    // bobbing.
    Lift(*car.body, 0.05F, 0.125F, Ease::InOutBounce).SetLoops(Tween::kEndless, Loop::Yoyo).SetId(id);
    // The four tilts add up to zero on both axes (x: 1 - 1 - 1 + 1), so the endless loop comes
    // back to its first pose every 1.2 seconds and does not drift.
    for (const Vec3 tilt : {Vec3(1, 0, -1), Vec3(-1, 0, 1), Vec3(-1, 0, -1), Vec3(1, 0, 1)})
        steps.Append(Turn(*car.body, tilt, 0.3F));
    steps.SetLoops(Tween::kEndless);
}

void LowRider(CarRoot& car, Sequence& steps, const std::string&) {
    // An even number of yoyo loops ends where it began: three swings to -30 degrees and back, in
    // 1.8 seconds.
    steps.Append(Turn(*car.pivot, {-30, 0, 0}, 0.3F, Ease::InOutBounce).SetLoops(6, Loop::Yoyo));
}

void BackFlip(CarRoot& car, Sequence& steps, const std::string&) {
    // The body bobs up and down for 0.8 seconds, then the pivot turns twice by -180 degrees, a
    // full turn in 0.8 seconds. The joined lifts share that time: 5 up in the first 0.4 seconds
    // and, after the delay, 5 down in the second.
    steps.Append(Lift(*car.body, 0.2F, 0.2F).SetLoops(2, Loop::Yoyo))
        .Append(Lift(*car.body, -0.2F, 0.2F).SetLoops(2, Loop::Yoyo))
        .Append(Turn(*car.pivot, {-180, 0, 0}, 0.4F).SetLoops(2, Loop::Incremental))
        .Join(Lift(*car.pivot, 5, 0.4F, Ease::OutExpo))
        .Join(Lift(*car.pivot, -5, 0.4F, Ease::InCubic).SetDelay(0.4F))
        .Append(Lift(*car.body, 0.1F, 0.25F, Ease::InOutBounce).SetLoops(10, Loop::Yoyo));
}

void WinFlip(CarRoot& car, Sequence& steps, const std::string& id) {
    BackFlip(car, steps, id);
    // The back flip returns the parts to where they started, so the whole sequence can repeat
    // without the car climbing or turning further each round.
    steps.SetLoops(Tween::kEndless);
}

void SadFace(CarRoot& car, Sequence& steps, const std::string&) {
    // `amount` is a direction: 1 lowers the body by 0.1 and tips it and the front wheels, and -1
    // plays the same offsets backwards. The two calls must cancel out, or the car would keep part
    // of the droop.
    const auto droop = [&](float amount) {
        steps.Append(Lift(*car.body, -0.1F * amount, 0.25F))
            .Join(Turn(*car.body, {5 * amount, 0, 0}, 0.25F))
            .Join(Turn(*car.frontLeft, {0, 0, -60 * amount}, 0.25F))
            .Join(Turn(*car.frontRight, {0, 0, -60 * amount}, 0.25F));
    };
    droop(1);
    steps.AppendInterval(1.5F);
    droop(-1);
}

void RollOn(CarRoot& car, Sequence& steps, const std::string&) {
    // Each unit sideways rolls the car by a sixth of a turn.
    constexpr float kSecondsPerUnit = 0.2F;
    // The legs add up to zero, so the car ends where it started: 3 units one way with a roll of
    // -180 degrees, 6 back with 360, then 3 with -180. At 0.2 seconds a unit that takes 0.6 + 1.2
    // + 0.6 = 2.4 seconds.
    for (const int units : {3, -6, 3}) {
        const float seconds = kSecondsPerUnit * static_cast<float>(std::abs(units));
        steps
            .Append(
                tween::MoveLocalX(*car.pivot, static_cast<float>(units), seconds).SetRelative().SetEase(Ease::Linear))
            .Join(Turn(*car.pivot, {0, 0, -60 * units}, seconds));
    }
}

void Lose(CarRoot& car, Sequence& steps, const std::string&) {
    // The two quarter turns make 180 degrees, so the car comes back to its old height on its roof
    // and stays there. ResetPropertiesBackup puts the pivot upright again.
    steps.Append(Lift(*car.pivot, 2, 0.25F, Ease::OutExpo))
        .Join(Turn(*car.pivot, {0, 0, 90}, 0.25F))
        .Append(Lift(*car.pivot, -2, 0.35F, Ease::InExpo))
        .Join(Turn(*car.pivot, {0, 0, 90}, 0.25F));
}

struct Gesture {
    Gestures name;
    const char* idPrefix;
    // Receives a sequence that already has its id. The id is passed as well for tweens that run
    // outside the sequence, as in Bounce.
    void (*layOut)(CarRoot& car, Sequence& steps, const std::string& id);
};

// backFlip and winFlip share a prefix, so for one car name their tweens carry the same id.
constexpr Gesture kGestures[] = {
    {Gestures::bounce, "car_bounce_", Bounce},
    {Gestures::lowRider, "car_low_rider_", LowRider},
    {Gestures::backFlip, "car_back_flip_", BackFlip},
    {Gestures::winFlip, "car_back_flip_", WinFlip},
    {Gestures::sadFace, "car_sad_face_", SadFace},
    {Gestures::rollOn, "car_roll_on_", RollOn},
    {Gestures::lose, "car_lose_", Lose},
};

}  // namespace

void CarRoot::CarGestures(Gestures animGesture) {
    for (const Gesture& gesture : kGestures) {
        if (gesture.name != animGesture) continue;
        const std::string id = gesture.idPrefix + rootName;
        Sequence& steps = GetScene().GetTweens().NewSequence(*this);
        // A gesture that runs out ends through FlipEnded, as a somersault does, which straightens
        // the steering. The endless ones do not reach it this way.
        steps.SetId(id).OnComplete([this] { FlipEnded(); });
        gesture.layOut(*this, steps, id);
    }
}

}  // namespace korvalen
