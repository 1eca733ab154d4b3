/*
 * Checks which materials take a team's colour, by building a Team over bare mesh parts.
 */
#include "client/arena/level.h"

#include <gmock/gmock.h>

#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/test_scene.h"

namespace korvalen {
namespace {

struct TeamTest : testing::Test, TestScene {
    MeshRenderer& AddPart(std::vector<Material> materials) {
        return scene.Root().AddChild("part").Add<MeshRenderer>(std::make_shared<Mesh>(Geometry{}),
                                                               std::move(materials));
    }
};

TEST_F(TeamTest, ASideDyesOnlyItsUntexturedMaterialsAndKeepsWhatIsSeeThrough) {
    const Color red = Color::Rgb(0xE03030);
    const Color glass{1, 1, 1, 0.5F};
    MeshRenderer& part = AddPart({{}, {.texture = "arenas/net.svg"}, {.color = glass}});
    MeshRenderer& field = AddPart({{}, {}});
    // On the coloured parts every untextured material is dyed, while on the field only the one
    // with the given number is, here the second.
    scene.Root().Add<Team>(Stadium::Side{.coloredParts = {&part}, .fieldMaterialNumber = 1}, field).Initialize(red);

    std::vector<Color> colors;
    for (const MeshRenderer* renderer : {&part, &field}) {
        for (const Material& material : renderer->materials) colors.push_back(material.color);
    }
    // The first three colours are the part's and the last two the field's. The glass turns red but
    // keeps its alpha of 0.5.
    EXPECT_THAT(colors, testing::ElementsAre(red, kWhite, red.WithAlpha(0.5F), kWhite, red));
}

}  // namespace
}  // namespace korvalen
