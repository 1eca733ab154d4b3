/*
 * Colours the arena from the match configuration and shows a goal animation when a goal is scored.
 * Initialize dyes the ground and the teams' parts before it activates the object; Deinitialize
 * switches the animations and the object off. Register ties two event handlers to this level, and
 * Unregister removes them.
 */
#include "client/arena/level.h"

#include "client/match/conversions.h"
#include "client/match/game_context.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene_object.h"

namespace korvalen {
namespace {

constexpr std::array<int32_t, 2> kTeamIds{100, 101};
constexpr float kGoalAnimationSeconds = 1;

// A see-through part stays so.
void Dye(Material& material, const Color& color) {
    material.color = color.WithAlpha(material.color.a);
}

}  // namespace

Team::Team(const Stadium::Side& side, MeshRenderer& field)
    : _coloredParts(side.coloredParts), _fieldTeamMesh(field), _fieldMaterialNumber(side.fieldMaterialNumber) {}

void Team::Initialize(const Color& color) {
    for (MeshRenderer* part : _coloredParts) {
        for (Material& material : part->materials) {
            if (material.texture.empty()) Dye(material, color);
        }
    }
    // Only this side's material of the field mesh is dyed; at throws std::out_of_range if the mesh
    // has no material of that number.
    Dye(_fieldTeamMesh.materials.at(_fieldMaterialNumber), color);
}

Level::Level(const Stadium& stadium)
    : _shape(stadium.shape),
      _ground(*stadium.ground),
      _goalAnimations{stadium.sides[0].goalAnimation, stadium.sides[1].goalAnimation} {}

void Level::Initialize(const GameContext& context) {
    Dye(_ground.materials.front(), ToColor(context.Config().GroundColor));
    // Colours go by the order in which the teams are found: the first gets team colour 0, the next
    // 1.
    for (int index = 0; Team * team : Object().GetAllInChildren<Team>())
        team->Initialize(ToColor(context.Config().GetTeamColor(index++)));
    Object().SetActive(true);
}

void Level::Deinitialize() {
    StopGoalAnimations();
    Object().SetActive(false);
}

void Level::Register(GameContext& context) {
    context.GetEvents().Subscribe<sim::EventScored>(
        *this, [this](const auto& goal) { StartRoutine(PlayGoalAnimation(goal.Team)); });
    // Play may resume before the animation's second is up, so this ends it early.
    context.GetEvents().Subscribe<sim::EventGameplayResumed>(*this, [this](const auto&) { StopGoalAnimations(); });
}

void Level::Unregister(GameContext& context) {
    context.GetEvents().UnsubscribeAll(*this);
}

Routine Level::PlayGoalAnimation(int32_t concedingTeam) {
    for (size_t side = 0; side < kTeamIds.size(); ++side) {
        // The index links an id to its animation: 101 switches on _goalAnimations[1], and an id
        // that is not in kTeamIds switches on nothing.
        if (kTeamIds[side] == concedingTeam) _goalAnimations[side]->SetActive(true);
    }
    co_await Wait(kGoalAnimationSeconds);
    StopGoalAnimations();
}

void Level::StopGoalAnimations() {
    for (const Handle<SceneObject>& animation : _goalAnimations) animation->SetActive(false);
}

}  // namespace korvalen
