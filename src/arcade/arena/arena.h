#pragma once

#include <array>

#include "client/arena/stadium/stadium.h"
#include "engine/math/color.h"
#include "engine/math/vector.h"
#include "engine/scene/per_scene.h"

namespace korvalen {

class DataNode;
class ParticleSystem;
}  // namespace korvalen

namespace korvalen::arcade {

struct SeasonColors {
    Color field, background;
};

// The playing field of arcade/arena.json with its colliders, goals and looks: `Arena::Current(scene)`.
// The home side defends the goal at -z.
class Arena final : public LastEnabledWins<Arena> {
public:
    struct Side {
        Handle<SceneObject> kale;  // the middle of its goal's mouth
        Handle<ParticleSystem> kaleParticle;
        std::vector<Handle<MeshRenderer>> coloredParts;
        int fieldSlot = 0;
        std::vector<Vec3> botPositions;
        std::vector<Vec3> wanderPoints;
    };

    void Build(const DataNode& node);

    const Side& SideOf(bool isHome) const { return _sides[isHome ? 0 : 1]; }

    // An id that no variant has gives the first.
    void ChangeFieldWithID(int id);
    void ChangeFieldColorsOnStoreFieldSelected();
    void ChangeFieldTeamColors();
    void ChangeKaleColors(const Color& home, const Color& away);
    void ChangeSeasonEnvironment(int seasonNumber);
    void ChangeMatchEnvironment();

    StadiumShape shape;
    Vec3 spawnPosition{0};  // of the local car
    std::vector<SeasonColors> seasonColors;
    std::vector<Handle<SceneObject>> fields;  // one is active; its first child is the ground
    Handle<MeshRenderer> fieldMesh;

    // The tutorial's hold on the goals. A goal's trigger that is switched off takes no ball, and the gate across its
    // mouth stops ball and cars; outside the tutorial the triggers are on and the gates off.
    Handle<SceneObject> homeTutorialKaleGO, awayTutorialKaleGO;
    Handle<SceneObject> homeTutorialCollider, awayTutorialCollider;

private:
    void BuildFields(const DataNode& node, MeshRenderer& ground);
    void BuildSide(const DataNode& node, const Stadium::Side& built, bool isHome);
    SceneObject& BuildTutorialGate(SceneObject& side) const;
    void ShowField(size_t index);

    std::array<Side, 2> _sides;
};

}  // namespace korvalen::arcade
