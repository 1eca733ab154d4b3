/*
 * Checks how the arena's surroundings react while a match scene runs: props that block the view,
 * parts moved by tweens, and the look of the field in each season. The tests change the scene or
 * the settings, let time pass with RunFor where something has to react, and read the state back.
 * The season test calls the arena directly and needs no time to pass.
 */
#include "arcade/arcade_fixture.h"
#include "arcade/effects/scene_props.h"
#include "arcade/tags.h"
#include "engine/camera/camera.h"
#include "engine/model/model.h"
#include "engine/render/mesh_renderer.h"
#include "engine/tween/tweens.h"

namespace korvalen::arcade {

namespace {

struct ArcadeScenery : ArcadeScene, testing::Test {};

TEST_F(ArcadeScenery, WhatHidesTheCarIsHiddenUntilTheViewIsClear) {
    // Halfway from the camera to the car, so both props stand in the line of sight.
    const Vec3 between = (Camera::Current(scene)->Object().Position() + Player().Object().Position()) / 2.0F;
    const auto addProp = [&](const char* tag) -> MeshRenderer& {
        SceneObject& prop = SpawnModel("models/balls/ball_00.json", scene.Root());
        prop.SetPosition(between);
        prop.Add<RigidBody>(BodySettings{.tag = tag, .layers = tag::kArchLayer});
        return *prop.Get<MeshRenderer>();
    };
    MeshRenderer& tree = addProp(tag::kEnvironment);
    // Shares the tree's place and layer, so the tag is what keeps this one visible.
    MeshRenderer& other = addProp(tag::kRamp);
    RunFor(0.1F);
    EXPECT_FALSE(tree.IsEnabled());
    EXPECT_TRUE(other.IsEnabled());

    Player().Body().SetPosition({30, 0, 0});
    RunFor(0.1F);
    EXPECT_TRUE(tree.IsEnabled());
}

TEST_F(ArcadeScenery, AnArenaPartWaitsAtItsStartEachTimeItIsEnabled) {
    SceneObject& piece = scene.Root().AddChild("piece");
    auto& part = piece.Add<ArenaPart>(tween::MoveLocalY(piece, 5, 0.2F));
    for (int round = 0; round < 2; ++round) {
        // Longer than the 0.2 second tween, so a part that started by itself would already be off
        // 0. In the second round this also shows that switching the object off and on brought it
        // back from 5.
        RunFor(0.3F);
        EXPECT_FLOAT_EQ(piece.Position().y, 0);
        part.PlayArenaPartTween();
        RunFor(0.3F);
        EXPECT_FLOAT_EQ(piece.Position().y, 5);
        piece.SetActive(false);
        piece.SetActive(true);
    }
}

TEST_F(ArcadeScenery, ASeasonChangesTheFieldOnlyWhenThatIsSwitchedOn) {
    Arena& arena = Game().CurrentArena();
    Settings().changeEnvironment = true;
    // The number wraps around the list: with 4 fields, 5 selects field 1.
    arena.ChangeSeasonEnvironment(static_cast<int>(arena.fields.size()) + 1);
    EXPECT_TRUE(arena.fields[1]->IsActive());
    EXPECT_FALSE(arena.fields[0]->IsActive());

    Settings().changeEnvironment = false;
    // With the switch off, season 2 leaves field 1 in place but still colours its mesh.
    arena.ChangeSeasonEnvironment(2);
    EXPECT_TRUE(arena.fields[1]->IsActive());
    EXPECT_EQ(arena.fieldMesh->materials[0].color, arena.seasonColors[2].field);
}

}  // namespace

}  // namespace korvalen::arcade
