/*
 * Builds one arena object per distinct level name found in the team modes' settings. A mode's map
 * supplies the shape, whose simulation numbers are turned into floats; the stadium is built from
 * it, then each side gets a Team and the arena itself a Level.
 */
#include "client/arena/levels.h"

#include "client/arena/level.h"
#include "engine/scene/scene.h"
#include "sim/arena/arena_map.h"
#include "sim/settings/gameplay_settings.h"
#include "sim/settings/level_settings.h"

namespace korvalen {
namespace {

StadiumShape StadiumShapeOf(const sim::ArenaShape& shape) {
    return {.halfWidth = shape.HalfWidth.AsFloat(),
            .halfLength = shape.HalfLength.AsFloat(),
            .cornerRadius = shape.CornerRadius.AsFloat(),
            .wallHeight = shape.WallHeight.AsFloat(),
            .goalHalfWidth = shape.GoalHalfWidth.AsFloat(),
            .goalHeight = shape.GoalHeight.AsFloat(),
            .goalDepth = shape.GoalDepth.AsFloat()};
}

void BuildLevel(SceneObject& arena, const sim::ArenaShape& shape) {
    // Comes first, so that the parts are added to an inactive object.
    arena.SetActive(false);
    const Stadium stadium = BuildStadium(arena, StadiumShapeOf(shape));
    for (const Stadium::Side& side : stadium.sides) side.object->Add<Team>(side, *stadium.ground);
    arena.Add<Level>(stadium);
}

}  // namespace

void BuildLevels(SceneObject& levels) {
    const auto& assets = levels.GetScene().Services().Get<const lockstep::AssetDatabase>();
    for (const sim::GameplaySettingsTeams* mode : assets.All<sim::GameplaySettingsTeams>()) {
        const std::string& name = mode->LevelSettings.Instance(assets)->Name;
        const auto* map = assets.Find<sim::ArenaMap>(mode->Map.Guid);
        // The first mode with a map builds the arena; later modes with the same level name add
        // nothing, even with another map.
        if (map && !levels.Find(name)) BuildLevel(levels.AddChild(name), map->Shape);
    }
}

}  // namespace korvalen
