/*
 * Assembles an arena under one object: lighting, clouds, the ground, and two sides made by the
 * same builder. A SideBuilder works at +z in its object's own space, and the first side's object
 * is turned by 180 degrees to stand at -z. Parts in the team's colour are gathered while walls,
 * goal and stands are added, and are handed back in Stadium::Side so that a match can recolour
 * them. One random generator with a fixed seed runs through both sides, so their crowds differ
 * from each other but not from one build to the next.
 */
#include "client/arena/stadium/stadium.h"

#include "client/arena/stadium/enclosure.h"
#include "client/arena/stadium/pitch.h"
#include "client/arena/stadium/skyline.h"
#include "client/arena/stadium/stands.h"
#include "engine/math/random.h"
#include "engine/math/rotation.h"
#include "engine/model/model.h"
#include "engine/particles/effect.h"
#include "engine/render/environment.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/see_through.h"

namespace korvalen {
namespace {

// The stands are built in short stretches, so that those out of view are not drawn.
constexpr size_t kStretchSteps = 4;
constexpr uint64_t kCrowdSeed = 11;
constexpr float kFadedGoalOpacity = 0.55F;

MeshRenderer& AddMesh(SceneObject& parent, std::string name, const Geometry& geometry,
                      std::vector<Material> materials) {
    return parent.AddChild(std::move(name)).Add<MeshRenderer>(std::make_shared<Mesh>(geometry), std::move(materials));
}

// Works on its own copy, so that one stand can be split twice. The triangles kept are renumbered
// to 0 because the resulting mesh gets a single material.
Geometry OnlyMaterial(Geometry geometry, int material) {
    std::erase_if(geometry.triangles, [&](const Triangle& triangle) { return triangle.material != material; });
    return geometry.UseMaterial(0);
}

// Builds the half at +z of an object, which is turned round for the other end.
class SideBuilder {
public:
    // Keeps references to the object, shape and look, which must outlive it. Build is meant to run
    // once per builder, since a second run would add the parts again.
    SideBuilder(SceneObject& object, const StadiumShape& shape, const StadiumLook& look, Color team)
        : _object(object), _shape(shape), _look(look), _team(team) {}

    Stadium::Side Build(Random& random) {
        AddWalls();
        AddGoal();
        AddStands(random);
        AddSurroundings();
        return {.object = &_object, .coloredParts = _coloredParts, .goalAnimation = &AddGoalAnimation()};
    }

private:
    SceneObject& AddColored(std::string name, const Geometry& geometry, Material material) {
        material.color = _team;
        return _coloredParts.emplace_back(&AddMesh(_object, std::move(name), geometry, {material}))->Object();
    }

    void AddWalls() {
        AddColored("boards", MakeBoards(_shape), {.shading = Shading::Unlit});
        AddMesh(_object, "handrail", MakeHandrail(_shape), {{}});
        AddMesh(_object, "glass", MakeGlassWall(_shape),
                {{.color = Color::Rgb(0xD8F2FF), .shading = Shading::Unlit, .blended = true}});
    }

    void AddGoal() {
        AddColored("goalFrame", MakeGoalFrame(_shape),
                   {.shading = Shading::Glossy, .highlight = 1, .reflection = 0.1F, .rim = 0.6F})
            .Add<SeeThrough>(kFadedGoalOpacity);
        const Material net{.shading = Shading::Unlit, .texture = "arenas/net.svg", .blended = true, .twoSided = true};
        AddMesh(_object, "goalNet", MakeGoalNet(_shape), {net}).Object().Add<SeeThrough>(kFadedGoalOpacity);
    }

    void AddStands(Random& random) {
        const std::vector<RimPoint> rim = QuarterRim(_shape);
        for (float flank : {-1.0F, 1.0F}) {
            for (size_t first = 0; first + 1 < rim.size(); first += kStretchSteps) {
                // One point more than the steps, so that neighbouring stretches share their border
                // point. The rim's 15 points give stretches of 5, 5, 5 and 3 points.
                const auto stretch = std::span(rim).subspan(first, std::min(kStretchSteps + 1, rim.size() - first));
                // Built afresh for each flank instead of copied, so that the mirrored stands hold
                // different spectators.
                Geometry stand = MakeStand(stretch, _shape, _look, random);
                stand.Transform(ComposeMatrix(Vec3(0), kNoRotation, {flank, 1, 1}));
                AddMesh(_object, "stand", OnlyMaterial(stand, kPlainMaterial), {{.twoSided = true}});
                AddColored("supporters", OnlyMaterial(stand, kSupporterMaterial),
                           {.shading = Shading::Unlit, .twoSided = true});
            }
        }
    }

    void AddSurroundings() {
        const std::vector<RimPoint> rim = QuarterRim(_shape);
        const float reach = StandsReach(_shape);
        const Geometry land =
            Sweep(rim, {{reach, 0}, {_look.lighting.hazeStart + reach, 0}, {_look.lighting.hazeEnd + reach, 0}});
        AddMesh(_object, "land", BothFlanks(land), {{.color = _look.land}});
        AddMesh(_object, "hills", BothFlanks(MakeHills(rim, reach, _look)), {{.twoSided = true}});

        // The middle of the corner: two goal points come first, then nine corner points, so index
        // 15 / 2 - 1 = 6 is the one at 45 degrees. This depends on the step counts in QuarterRim.
        const RimPoint& corner = rim[rim.size() / 2 - 1];
        for (float flank : {-1.0F, 1.0F}) {
            SceneObject& floodlight = SpawnModel("models/stadium/floodlight.json", _object);
            floodlight.SetLocalPosition(corner.At(reach + 1.5F, 0) * Vec3(flank, 1, 1));
            // Its forward direction points away from the centre of the pitch.
            floodlight.SetLocalRotation(LookRotation(floodlight.LocalPosition()));
        }
    }

    SceneObject& AddGoalAnimation() {
        SceneObject& animation = _object.AddChild("goalAnimation");
        animation.SetActive(false);
        animation.SetLocalPosition({0, _shape.goalHeight / 3, _shape.halfLength});
        // Turned to face back over the pitch, as the goal lies at +z in the side's own space.
        animation.SetLocalRotation(Euler(0, 180, 0));
        SpawnEffect("effects/goal_burst.json", animation);
        return animation;
    }

    SceneObject& _object;
    const StadiumShape& _shape;
    const StadiumLook& _look;
    Color _team;
    std::vector<MeshRenderer*> _coloredParts;
};

}  // namespace

Stadium BuildStadium(SceneObject& object, const StadiumShape& shape) {
    const StadiumLook& look = LoadOnce<StadiumLook>(object.GetScene(), "arenas/stadium_look.json");
    object.Add<Environment>(look.lighting);
    SpawnModel("models/stadium/clouds.json", object);

    Stadium stadium{.shape = shape};
    // The materials stand in the order of PitchMaterial, as the triangles refer to them by number.
    stadium.ground = &AddMesh(object, "ground", MakePitch(shape),
                              {{.color = look.grass}, {.color = look.teams[0]}, {.color = look.teams[1]}, {}});
    Random random(kCrowdSeed);
    for (int team = 0; team < 2; ++team) {
        SceneObject& side = object.AddChild("side" + std::to_string(team));
        if (team == 0) side.SetLocalRotation(Euler(0, 180, 0));
        stadium.sides[team] = SideBuilder(side, shape, look, look.teams[team]).Build(random);
        // Build leaves this number at 0, which is the grass, so it has to be set afterwards.
        stadium.sides[team].fieldMaterialNumber = team == 0 ? kNearTeamMaterial : kFarTeamMaterial;
    }
    return stadium;
}

}  // namespace korvalen
