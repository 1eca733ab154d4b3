/*
 * Checks that asset folders can be layered and that faulty data is reported with its exact place,
 * using real files in a temporary folder or JSON text.
 */
#include "base/asset_store.h"

#include <gmock/gmock.h>

#include "support/error_message.h"
#include "support/temporary_folder.h"

namespace korvalen {
namespace {

TEST(AssetStore, AnOverlayPatchesDataAndAddsFiles) {
    const TemporaryFolder folder;
    WriteFileAtomically(folder / "base/modes/duel.json", R"({"Players": 1, "TimeLimit": 120})");
    WriteFileAtomically(folder / "short/modes/duel.json", R"({"TimeLimit": 5})");
    WriteFileAtomically(folder / "short/modes/alone.json", "{}");
    AssetStore assets(folder / "base");
    assets.AddOverlay(folder / "short");

    // The overlay is merged field by field: TimeLimit goes from 120 to 5, while Players keeps the
    // 1 of the base file.
    const DataNode duel = assets.ReadData("modes/duel.json");
    EXPECT_EQ(duel["Players"].AsInt(), 1);
    EXPECT_EQ(duel["TimeLimit"].AsInt(), 5);
    // The duel file lies in both folders but is listed once, and the names come sorted.
    EXPECT_THAT(assets.List("modes"), testing::ElementsAre("modes/alone.json", "modes/duel.json"));
    EXPECT_THROW(assets.ReadText("modes/none.json"), DataError);
}

TEST(DataNode, ErrorsNameTheFileAndTheField) {
    const std::pair<const char*, const char*> cases[] = {
        {R"({"Teams": [{"ID": 1}, {}]})", "level.json: Teams[1].ID: is missing"},
        {R"({"Teams": [{"ID": 1.5}]})", "level.json: Teams[0].ID: must be a whole number"},
        {R"({"Teams": [{"ID": 4294967297}]})", "level.json: Teams[0].ID: must be from 1 to 200"},
        {R"({"Teams": 2})", "level.json: Teams: must be a list"},
        {R"({"Teams": [)", "level.json: parse error at line 1"},
    };
    for (const auto& [text, expected] : cases) {
        const auto readTeams = [json = text] {
            for (const DataNode& team : DataNode::Parse(json, "level.json")["Teams"].Elements())
                team["ID"].AsInt(1, 200);
        };
        // Only the start is compared, so a parse error may go on with its own details.
        EXPECT_THAT(ErrorMessage<DataError>(readTeams), testing::StartsWith(expected));
    }
}

}  // namespace
}  // namespace korvalen
