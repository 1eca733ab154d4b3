/*
 * Builds the stadium from data and recolours it while the mode runs. Build reads the shape first,
 * because the stadium, the goals and the tutorial gates are all measured from it, then makes one
 * ground per field variant and fills in both sides. ShowField keeps one variant active and points
 * fieldMesh at its ground, and the field colour methods paint through that handle. Season numbers
 * wrap round the lists, so they may grow without limit.
 */
#include "arcade/arena/arena.h"

#include "arcade/arena/arena_colliders.h"
#include "arcade/hooks.h"
#include "arcade/match/players_manager.h"
#include "arcade/settings/settings_manager.h"
#include "arcade/settings/tamsel.h"
#include "arcade/tags.h"
#include "base/data_node.h"
#include "engine/model/model.h"
#include "engine/particles/effect.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/environment.h"
#include "engine/render/mesh_renderer.h"
#include "profile/data/data_manager.h"

namespace korvalen::arcade {

namespace {

// The material of the ground that takes the season's colour; the two team colours go to the slots
// in Side::fieldSlot.
constexpr int kFieldSlot = 0;
constexpr int kSkyDarkening = 70;
// The sky pales from the season's colour overhead to this much nearer white at the horizon.
constexpr float kHorizonPaling = 0.7F;

// The values fill StadiumShape by position, so their order here must match the order of its
// fields. A length of zero or less is refused.
StadiumShape ReadShape(const DataNode& node) {
    const auto length = [&](std::string_view key) {
        node[key].Require(node[key].AsFloat() > 0, "must be above 0");
        return node[key].AsFloat();
    };
    return {length("halfWidth"),     length("halfLength"), length("cornerRadius"), length("wallHeight"),
            length("goalHalfWidth"), length("goalHeight"), length("goalDepth")};
}

// Also for a negative number.
size_t Wrapped(int number, size_t count) {
    // The count is made signed first, since an unsigned one would turn a negative number into a
    // huge one. With 4 entries, -1 gives -1 + 4 = 3, and 5 gives 1. The count must not be 0.
    const int size = static_cast<int>(count);
    return (number % size + size) % size;
}

}  // namespace

void Arena::Build(const DataNode& node) {
    shape = ReadShape(node["shape"]);
    node.Get("spawnPosition", spawnPosition);
    for (const DataNode& entry : node["seasonColors"].Elements()) {
        seasonColors.push_back({entry["field"].As<Color>(), entry["background"].As<Color>()});
    }
    // Wrapped divides by the size of this list, so an empty one has to be stopped here.
    node["seasonColors"].Require(!seasonColors.empty(), "must not be empty");

    const Stadium stadium = BuildStadium(Object(), shape);
    Read(node["lighting"], Object().Get<Environment>()->lighting);
    BuildFields(node["fields"], *stadium.ground);
    BuildSide(node, stadium.sides[0], true);
    BuildSide(node, stadium.sides[1], false);
}

void Arena::BuildFields(const DataNode& node, MeshRenderer& ground) {
    for (const DataNode& pattern : node.Elements()) {
        SceneObject& field = *fields.emplace_back(Object().AddChild("field"));
        // The ground must be the first child, ahead of the pattern's model, because ShowField
        // finds it as Child(0).
        field.AddChild("ground").Add<MeshRenderer>(ground.mesh, ground.materials);
        if (!pattern.AsString().empty()) SpawnModel(pattern.AsString(), field);
    }
    node.Require(!fields.empty(), "must not be empty");
    // The stadium's own ground served only as the source of mesh and materials; left in place, it
    // would lie over the variants.
    ground.Object().Destroy();
    ShowField(0);
}

void Arena::BuildSide(const DataNode& node, const Stadium::Side& built, bool isHome) {
    Side& side = _sides[isHome ? 0 : 1];
    side.kale = built.object->AddChild("kale");
    side.kale->SetLocalPosition(kForward * shape.halfLength);
    side.kaleParticle = SpawnEffect("effects/arcade/goal_sparkle.json", *side.kale);
    side.coloredParts.assign(built.coloredParts.begin(), built.coloredParts.end());
    side.fieldSlot = built.fieldMaterialNumber;

    node.Get(isHome ? "homePositions" : "awayPositions", side.botPositions);
    for (const Vec3& point : node["wanderPoints"].As<std::vector<Vec3>>()) {
        // Both sides read the same list of points, given relative to a side, and each turns it
        // into world positions through its own object. The bot positions above are separate lists,
        // kept as they are read.
        side.wanderPoints.push_back(built.object->LocalToWorld(point));
    }
    SceneObject& goal = AddArenaColliders(*built.object, shape, node["scoringDepth"].AsFloat(), !isHome);
    SceneObject& gate = BuildTutorialGate(*built.object);
    (isHome ? homeTutorialKaleGO : awayTutorialKaleGO) = goal;
    (isHome ? homeTutorialCollider : awayTutorialCollider) = gate;
}

// A striped barrier just inside the goal's mouth, built switched off.
SceneObject& Arena::BuildTutorialGate(SceneObject& side) const {
    constexpr float kGateThickness = 2;
    SceneObject& gate = side.AddChild("tutorialGate");
    // The near face lies on the goal line: with a thickness of 2, the box reaches from halfLength
    // to halfLength + 2.
    gate.SetLocalPosition({0, shape.goalHeight / 2, shape.halfLength + kGateThickness / 2});
    gate.Add<RigidBody>(BodySettings{
        .tag = tag::kBounce, .collider = Collider::Box({2 * shape.goalHalfWidth, shape.goalHeight, kGateThickness})});
    // The gate's origin is the middle of its box, so the model is lowered by half the height to
    // bring its origin down to the floor.
    SpawnModel("models/arcade/tutorial_gate.json", gate).SetLocalPosition({0, -shape.goalHeight / 2, 0});
    gate.SetActive(false);
    return gate;
}

// The index must be within fields. Colours are not carried over, as each variant's ground has its
// own renderer, so callers paint after switching.
void Arena::ShowField(size_t index) {
    for (size_t each = 0; each < fields.size(); ++each) fields[each]->SetActive(each == index);
    fieldMesh = fields[index]->Child(0).Get<MeshRenderer>();
}

void Arena::ChangeFieldWithID(int id) {
    ShowField(id >= 0 && id < std::ssize(fields) ? id : 0);
    ChangeFieldColorsOnStoreFieldSelected();
}

void Arena::ChangeFieldColorsOnStoreFieldSelected() {
    const Progression* progression = GetScene().Services().Find<Progression>();
    // Without a Progression service the field takes the colours of season 0.
    const int season = progression ? progression->CurrentSeason() : 0;
    fieldMesh->materials[kFieldSlot].color = seasonColors[Wrapped(season, seasonColors.size())].field;
    ChangeFieldTeamColors();
}

void Arena::ChangeFieldTeamColors() {
    for (const bool isHome : {true, false}) {
        const Color& color = PlayersManager::Instance()->TeamOf(isHome).color;
        SideOf(isHome).kaleParticle->SetStartColor(color);
        // Paints the shown variant only, and each side has its own slot on that one mesh.
        fieldMesh->materials[SideOf(isHome).fieldSlot].color = color;
    }
}

void Arena::ChangeKaleColors(const Color& home, const Color& away) {
    for (const bool isHome : {true, false}) {
        for (const Handle<MeshRenderer>& part : SideOf(isHome).coloredParts) {
            for (Material& material : part->materials) material.color = isHome ? home : away;
        }
    }
}

void Arena::ChangeSeasonEnvironment(int seasonNumber) {
    // Goes before the painting because it moves fieldMesh; the other way round, the colour would
    // land on the field being hidden. With changeEnvironment off the field stays, but its colour
    // and the sky still change.
    if (SettingsManager::Instance()->changeEnvironment) ShowField(Wrapped(seasonNumber, fields.size()));

    const SeasonColors& colors = seasonColors[Wrapped(seasonNumber, seasonColors.size())];
    fieldMesh->materials[kFieldSlot].color = colors.field;
    // Edits the same lighting that Build read from the data, so these three sky colours replace
    // the loaded ones.
    Lighting& sky = Object().Get<Environment>()->lighting;
    sky.zenith = colors.background;
    sky.ground = Tamsel::DarkColor(colors.background, kSkyDarkening);
    sky.horizon = colors.background.Lighter(kHorizonPaling);
}

void Arena::ChangeMatchEnvironment() {
    // The total of points serves as the season number: with 3 season colours, 7 points give entry
    // 1.
    ChangeSeasonEnvironment(DataManager::Instance()->GetTotalPoint());
}

}  // namespace korvalen::arcade
