/*
 * Builds small models from JSON written into a temporary folder and checks their geometry and the
 * errors they raise. WithPart wraps one part in a minimal model file, and VolumeOf reduces the
 * resulting mesh to a number that can be worked out by hand. The last test spawns a shipped model
 * instead.
 */
#include "engine/model/model.h"

#include <gmock/gmock.h>

#include "base/files.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/test_scene.h"
#include "support/temporary_folder.h"

namespace korvalen {
namespace {

struct ModelTest : testing::Test, TestScene {
    TemporaryFolder folder;

    Model WithPart(const std::string& part) {
        WriteFileAtomically(folder.Root() / "m.json",
                            R"({"materials": {"a": {}}, "material": "a", "parts": [)" + part + "]}");
        return Model::Load(AssetStore(folder.Root()), "m.json");
    }
};

// Comes out wrong for a mesh that has a hole or a face turned inward.
float VolumeOf(const Mesh& mesh) {
    const std::vector<Vec3> points = mesh.Points(0);
    float volume = 0;
    // Each three points are a triangle, which spans a signed tetrahedron with the origin. Outward
    // faces add and inward ones subtract, so the sum is the enclosed volume wherever the mesh
    // lies.
    for (size_t i = 0; i < points.size(); i += 3)
        volume += glm::dot(points[i], glm::cross(points[i + 1], points[i + 2])) / 6;
    return volume;
}

TEST_F(ModelTest, ShapesAreClosedAndFaceOutward) {
    // The unit box is mirrored and repeated three times, hence 2 * 3 * 1 = 6. The loft is a block
    // of 2 * 1 * 4 = 8 less a half-round tunnel of 0.785.
    const std::pair<std::string, float> cases[] = {
        {R"({"shape": "box", "size": [1, 2, 3], "bevel": 0.01})", 6},
        {R"({"shape": "box", "size": [1, 1, 1], "position": [2, 0, 0], "mirror": "x", "repeat": {"count": 3, "position": [0, 2, 0]}})",
         6},
        {R"({"shape": "cylinder", "radius": 1, "height": 2, "axis": "x", "segments": 64})", 6.28F},
        {R"({"shape": "extrusion", "axis": "x", "depth": 2, "outline": [[0, 0], [0, 2], [1, 2], [1, 1], [2, 1], [2, 0]]})",
         6},
        {R"({"shape": "tube", "radius": 1, "segments": 64, "path": [[0, 0, 1], [0, 2, 1]]})", 6.28F},
        {R"({"shape": "loft", "arches": [{"z": 2, "y": 0, "radius": 0.5}],
             "sections": [{"z": 0, "points": [[1, 0], [1, 1]]}, {"z": 4, "points": [[1, 0], [1, 1]]}]})",
         7.22F},
    };
    for (const auto& [part, volume] : cases) EXPECT_NEAR(VolumeOf(*WithPart(part).mesh), volume, 0.05) << part;
}

TEST_F(ModelTest, AFaultyFileIsRefusedWithTheFieldNamed) {
    const std::pair<std::string, std::string> cases[] = {
        {R"({"shape": "blob"})", "shape"},
        {R"({"shape": "sphere", "radius": 0})", "radius"},
        {R"({"shape": "sphere", "radius": 1, "material": "b"})", "no such material"},
        {R"({"model": "m.json"})", "refers to itself"},
    };
    for (const auto& fault : cases) {
        // The model must be loaded inside the lambda, where the matcher can catch the error.
        EXPECT_THAT([&] { WithPart(fault.first); },
                    testing::ThrowsMessage<DataError>(testing::HasSubstr(fault.second)));
    }
}

TEST_F(ModelTest, InstancesShareTheirMeshButNotTheirMaterials) {
    MeshRenderer& first = *SpawnModel("models/balls/ball_00.json", scene.Root()).Get<MeshRenderer>();
    // Blackened before the second spawn, so that a shared material would show up there.
    first.materials[0].color = kBlack;
    const MeshRenderer& second = *SpawnModel("models/balls/ball_00.json", scene.Root()).Get<MeshRenderer>();
    EXPECT_EQ(first.mesh, second.mesh);
    EXPECT_NE(second.materials[0].color, kBlack);
}

}  // namespace
}  // namespace korvalen
