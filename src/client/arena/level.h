#pragma once

#include <array>
#include <vector>

#include "client/arena/stadium/stadium.h"
#include "engine/math/color.h"
#include "engine/scene/component.h"

namespace korvalen {

class GameContext;

// One side of an arena, which wears its team's colour.
class Team final : public Component {
public:
    Team(const Stadium::Side& side, MeshRenderer& field);

    void Initialize(const Color& color);

private:
    std::vector<MeshRenderer*> _coloredParts;
    MeshRenderer& _fieldTeamMesh;
    int _fieldMaterialNumber;
};

// An arena. It is active only while it hosts the running match, and celebrates the goals of every context that it is
// registered with.
class Level final : public Component {
public:
    explicit Level(const Stadium& stadium);

    void Initialize(const GameContext& context);
    void Deinitialize();

    void Register(GameContext& context);
    void Unregister(GameContext& context);

    const StadiumShape& Shape() const { return _shape; }

private:
    Routine PlayGoalAnimation(int32_t concedingTeam);
    void StopGoalAnimations();

    StadiumShape _shape;
    MeshRenderer& _ground;
    std::array<Handle<SceneObject>, 2> _goalAnimations;
};

}  // namespace korvalen
