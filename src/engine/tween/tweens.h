#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/math/vector.h"
#include "engine/scene/frame_time.h"
#include "engine/tween/sequence.h"

namespace korvalen {

class SceneObject;

// Every tween of a scene. Durations are in seconds.
class Tweens {
public:
    // Tweens whatever the getter reads and the setter writes, for as long as the owner lives.
    template <class Value>
    Tween& To(const Lifetime& owner, typename ValueTween<Value>::Getter get, typename ValueTween<Value>::Setter set,
              const Value& end, float duration) {
        return Add(std::make_shared<ValueTween<Value>>(owner, std::move(get), std::move(set), end, duration));
    }

    // Hands the setter a number that runs from one value to another.
    Tween& FromTo(const Lifetime& owner, float from, float to, float duration, ValueTween<float>::Setter set);

    Tween& After(const Lifetime& owner, float delay, std::function<void()> callback);
    Sequence& NewSequence(const Lifetime& owner);

    // Every tween with the id; there may be none.
    void Play(std::string_view id);
    void Pause(std::string_view id);
    void Restart(std::string_view id);
    void Rewind(std::string_view id);
    void Kill(std::string_view id);

    // Every tween of the owner, and every sequence with a step of the owner.
    void Restart(const Lifetime& owner);
    void Kill(const Lifetime& owner);

    size_t Count() const { return _tweens.size(); }

private:
    friend class Scene;
    friend class Sequence;

    Tween& Add(std::shared_ptr<Tween> tween) { return *_tweens.emplace_back(std::move(tween)); }
    std::shared_ptr<Tween> Share(const Tween& tween) const;
    std::vector<Tween*> Select(const std::function<bool(const Tween&)>& matches) const;
    std::vector<Tween*> Select(std::string_view id) const;
    std::vector<Tween*> Select(const Lifetime& owner) const;

    void Advance(const FrameTime& time);
    void RemoveEnded();

    std::vector<std::shared_ptr<Tween>> _tweens;
};

// Tweens of an object's pose, owned by the object. Rotations go through Euler angles, so they may exceed a whole turn.
namespace tween {

Tween& MoveLocal(SceneObject& object, const Vec3& position, float duration);

// One axis only, so that moves along different axes can run together.
Tween& MoveLocalX(SceneObject& object, float x, float duration);
Tween& MoveLocalY(SceneObject& object, float y, float duration);

// To the angles by the shortest way.
Tween& RotateLocal(SceneObject& object, const Vec3& angles, float duration);

// By the angles, however large.
Tween& RotateLocalBy(SceneObject& object, const Vec3& angles, float duration);

Tween& Scale(SceneObject& object, const Vec3& scale, float duration);
Tween& Scale(SceneObject& object, float scale, float duration);

}  // namespace tween
}  // namespace korvalen
