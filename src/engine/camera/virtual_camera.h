#pragma once

#include <optional>
#include <string_view>

#include "engine/camera/view.h"
#include "engine/geometry/bounds.h"
#include "engine/scene/per_scene.h"

namespace korvalen {

// One way of filming the scene. The Camera shows that of the virtual camera which was activated last.
//
// With a follow target it stands `distance` behind it, along its own object's forward axis; without one it stands at
// its object. With a look-at target it turns to that; without one it looks the way its object does.
// Dampings are the seconds in which most of a gap is closed; 0 is rigid.
class VirtualCamera final : public LastEnabledWins<VirtualCamera> {
public:
    struct Shot {
        Vec3 position{0};
        Quat rotation = kNoRotation;
        Lens lens;
        Vec3 focus{0};  // what must not be hidden
    };

    Lens lens;
    float blendTime = 0.8F;  // of the move to this camera from another; 0 is a cut

    Handle<SceneObject> follow;
    float distance = 10;
    Vec3 followOffset{0};  // in the world's axes
    Vec3 followDamping{0.15F};

    Handle<SceneObject> lookAt;
    Vec3 lookOffset{0};
    float lookDamping = 0.15F;

    // Keeps both targets in view: it stands behind a point this share of the way from the follow target to the look-at
    // target, and further back by so much for each unit between the two.
    float centring = 0;
    float pullBack = 0;

    // It never stands outside these, whatever it follows. Held back, it rises by `climb` for each unit of ground that
    // it lost. A bounded camera never looks down so steeply that the bottom of its picture looks back behind it.
    std::optional<Bounds> bounds;
    float climb = 0;

    // It never looks at a point outside these: the look-at target is held within them.
    std::optional<Bounds> lookBounds;

    // With both targets, it tilts down whenever the follow target would appear lower in the picture than this share of
    // its height, counted from the bottom, where the on-screen controls stand, as far as that pitch allows.
    std::optional<float> lowestFollowed;

    // Swings its object round, so that the look-at target lies beyond the follow target.
    bool orbits = false;
    float orbitDamping = 0.5F;

    // The next shot catches up with the targets at once, as the first one after activation does.
    void Snap() { _isSettled = false; }

    // Moves on by one frame.
    Shot Film(float deltaTime);

private:
    void OnEnable() override;
    void Orbit(float share);
    Vec3 PointToFollow() const;
    Vec3 HeldWithin(const Bounds& limits, const Vec3& wanted) const;
    float SteepestPitch() const;
    Vec3 NoSteeperThanItsPicture(Vec3 toward) const;
    Quat KeepFollowedInView(const Quat& rotation, const Vec3& toFollowed) const;

    Vec3 _followed{0};
    Vec3 _lookedAt{0};
    bool _isSettled = false;
};

// A box named `name` in the node, as `{"min": [x, y, z], "max": [x, y, z]}`, if it has one.
std::optional<Bounds> ReadBounds(const DataNode& node, std::string_view name);

// Reads the settings that the node mentions, and its object's `position` and `rotation`.
void Read(const DataNode& node, VirtualCamera& camera);

}  // namespace korvalen
