/*
 * Keeps the tweens of a scene in one list and moves them on by a frame's time. Tweens enter the
 * list through Add, Advance steps those that are playing, and RemoveEnded drops the dead ones
 * along with those that a sequence has taken over. Calls by id or by owner first collect the
 * matching tweens with Select and then act on each. The pose functions at the end build getters
 * and setters around a SceneObject and pass them to To.
 */
#include "engine/tween/tweens.h"

#include <algorithm>

#include "engine/math/rotation.h"
#include "engine/scene/scene.h"

namespace korvalen {

Tween& Tweens::FromTo(const Lifetime& owner, float from, float to, float duration, ValueTween<float>::Setter set) {
    return To(owner, [from] { return from; }, std::move(set), to, duration);
}

// The wait is the duration of a tween from 0 to 1 whose setter does nothing, and the callback is
// its completion. If the tween is killed or the owner ends first, the callback does not run.
Tween& Tweens::After(const Lifetime& owner, float delay, std::function<void()> callback) {
    return FromTo(owner, 0, 1, delay, [](float) {}).OnComplete(std::move(callback));
}

Sequence& Tweens::NewSequence(const Lifetime& owner) {
    return static_cast<Sequence&>(Add(std::make_shared<Sequence>(owner, *this)));
}

// Gives a sequence shared ownership of a step, so that the step outlives its removal from this
// list. The search compares addresses from the newest entry back, which finds a step made just
// before at once. It throws when the list no longer holds the tween.
std::shared_ptr<Tween> Tweens::Share(const Tween& tween) const {
    const auto entry =
        std::find_if(_tweens.rbegin(), _tweens.rend(), [&](const auto& own) { return own.get() == &tween; });
    if (entry == _tweens.rend()) throw std::logic_error("a tween can be a step of one sequence only");
    return *entry;
}

// A list of its own, because a tween's callbacks may add tweens.
std::vector<Tween*> Tweens::Select(const std::function<bool(const Tween&)>& matches) const {
    std::vector<Tween*> selected;
    for (const std::shared_ptr<Tween>& tween : _tweens) {
        // Paused and complete tweens are selected too, so that they can be resumed or restarted.
        // Steps are left out because their sequence drives them. The list holds ended tweens until
        // RemoveEnded, so the pointers outlast a kill.
        if (tween->IsLive() && !tween->_isInSequence && matches(*tween)) selected.push_back(tween.get());
    }
    return selected;
}

std::vector<Tween*> Tweens::Select(std::string_view id) const {
    return Select([id](const Tween& tween) { return tween._id == id; });
}

std::vector<Tween*> Tweens::Select(const Lifetime& owner) const {
    return Select([&owner](const Tween& tween) { return tween.BelongsTo(owner); });
}

void Tweens::Play(std::string_view id) {
    std::ranges::for_each(Select(id), &Tween::Play);
}

void Tweens::Pause(std::string_view id) {
    std::ranges::for_each(Select(id), &Tween::Pause);
}

void Tweens::Restart(std::string_view id) {
    std::ranges::for_each(Select(id), &Tween::Restart);
}

void Tweens::Rewind(std::string_view id) {
    std::ranges::for_each(Select(id), &Tween::Rewind);
}

void Tweens::Kill(std::string_view id) {
    std::ranges::for_each(Select(id), &Tween::Kill);
}

void Tweens::Restart(const Lifetime& owner) {
    std::ranges::for_each(Select(owner), &Tween::Restart);
}

void Tweens::Kill(const Lifetime& owner) {
    std::ranges::for_each(Select(owner), &Tween::Kill);
}

void Tweens::Advance(const FrameTime& time) {
    // Tweens that a callback adds begin in the next frame.
    for (size_t i = 0, count = _tweens.size(); i < count; ++i) {
        // This refers to the tween and not to its slot, so it stays good when a callback adds
        // tweens and the vector reallocates.
        Tween& tween = *_tweens[i];
        // Tested at each tween's turn, so one that an earlier callback paused or killed in this
        // pass is skipped.
        if (tween._isInSequence || !tween.IsPlaying()) continue;
        tween.Advance(tween._isUnscaled ? time.unscaledDeltaTime : time.deltaTime);
    }
}

void Tweens::RemoveEnded() {
    std::erase_if(_tweens,
                  [](const std::shared_ptr<Tween>& tween) { return tween->_isInSequence || !tween->IsLive(); });
}

namespace tween {
namespace {

template <auto Get, void (SceneObject::*Set)(const Vec3&)>
Tween& TweenVector(SceneObject& object, const Vec3& end, float duration) {
    return object.GetScene().GetTweens().To(
        object, [&object] { return (object.*Get)(); }, [&object](const Vec3& value) { (object.*Set)(value); }, end,
        duration);
}

// The setter reads the whole position anew and replaces one component, which keeps what a tween on
// another axis has just written.
Tween& MoveAlong(int axis, SceneObject& object, float end, float duration) {
    const auto set = [&object, axis](float value) {
        Vec3 position = object.LocalPosition();
        position[axis] = value;
        object.SetLocalPosition(position);
    };
    return object.GetScene().GetTweens().To(
        object, [&object, axis] { return object.LocalPosition()[axis]; }, set, end, duration);
}

Tween& Turn(SceneObject& object, ValueTween<Vec3>::Getter start, const Vec3& angles, float duration) {
    const auto set = [&object](const Vec3& value) { object.SetLocalRotation(Euler(value)); };
    return object.GetScene().GetTweens().To(object, std::move(start), set, angles, duration);
}

}  // namespace

Tween& MoveLocal(SceneObject& object, const Vec3& position, float duration) {
    return TweenVector<&SceneObject::LocalPosition, &SceneObject::SetLocalPosition>(object, position, duration);
}

Tween& MoveLocalX(SceneObject& object, float x, float duration) {
    return MoveAlong(0, object, x, duration);
}

Tween& MoveLocalY(SceneObject& object, float y, float duration) {
    return MoveAlong(1, object, y, duration);
}

// The start is shifted by whole turns, not the target. If DeltaAngle gives 20 from 350 to 10, the
// start becomes -10 and the tween runs up to 10 instead of down through 340. The getter runs at
// the first Show, so it sees the rotation after any delay.
Tween& RotateLocal(SceneObject& object, const Vec3& angles, float duration) {
    const auto nearestStart = [&object, angles] {
        Vec3 start = EulerAngles(object.LocalRotation());
        for (int axis = 0; axis < 3; ++axis) start[axis] = angles[axis] - DeltaAngle(start[axis], angles[axis]);
        return start;
    };
    return Turn(object, nearestStart, angles, duration);
}

// Being relative, the angles are the change itself: 720 about one axis makes two full turns, with
// no shortening.
Tween& RotateLocalBy(SceneObject& object, const Vec3& angles, float duration) {
    return Turn(object, [&object] { return EulerAngles(object.LocalRotation()); }, angles, duration).SetRelative();
}

Tween& Scale(SceneObject& object, const Vec3& scale, float duration) {
    return TweenVector<&SceneObject::LocalScale, &SceneObject::SetLocalScale>(object, scale, duration);
}

Tween& Scale(SceneObject& object, float scale, float duration) {
    return Scale(object, Vec3(scale), duration);
}

}  // namespace tween
}  // namespace korvalen
