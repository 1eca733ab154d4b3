/*
 * Checks the data a match is built from: the byte encodings of inputs, players and configs, and
 * the rules that turn down a config or an asset file. Encodings are compared with literal hex or
 * sent through a round trip. The refusal tests start from sound data, spoil one thing per case and
 * look for a fragment of the exception's text, so a case also fails when the data is refused for
 * another reason.
 */
#include <gmock/gmock.h>

#include "base/asset_store.h"
#include "sim/scripted_match.h"
#include "sim/settings/car_settings.h"
#include "sim/settings/gameplay_settings.h"
#include "sim/settings/level_settings.h"
#include "sim/settings/load_assets.h"
#include "support/error_message.h"
#include "support/temporary_folder.h"

namespace korvalen::sim {
namespace {

using testing::HasSubstr;

TEST(Input, IsEncodedAsTwoRawNumbersAndFiveFlags) {
    // Each axis is a little-endian fixed-point number of eight bytes with 16 fraction bits, so 1
    // is raw 0x10000 and reads 0000010000000000. Two axes and a flag byte, here 02 for Nitro, make
    // 17 bytes.
    EXPECT_EQ(ToHex(Input{.Movement = {1, 0}, .Nitro = true}.ToBytes()), "0000010000000000000000000000000002");

    lockstep::InputBytes bytes{};
    // 0x1F sets the five low bits, one for each flag.
    bytes.back() = 0x1F;
    const Input input = Input::FromBytes(bytes);
    EXPECT_TRUE(input.Dash && input.Nitro && input.SkipReplay && input.FinishGame && input.Rematch);
}

TEST(RuntimePlayer, TellsNullTextsFromEmptyOnes) {
    EXPECT_EQ(ToHex(RuntimePlayer::ToByteArray({})), "1f0200000000");
    // HatID is set but empty while PlayerName is left alone, so one round trip carries both kinds
    // of text.
    const RuntimePlayer player{.CarSettings = "Car01L2", .HatID = "", .DashToBall = true, .TeamId = 101};
    EXPECT_EQ(RuntimePlayer::FromByteArray(RuntimePlayer::ToByteArray(player)), player);
}

TEST(RuntimeConfig, SurvivesEncodingAndRefusesBadSizes) {
    RuntimeConfig config = ScriptedMatch::Config("GameplayTeams3vs3");
    config.Seed = -2;
    const Bytes bytes = RuntimeConfig::ToByteArray(config);
    EXPECT_EQ(RuntimeConfig::FromByteArray(bytes), config);
    // Seed comes first, as a little-endian 32-bit number in two's complement: -2 is 0xFFFFFFFE.
    EXPECT_EQ(ToHex(ByteView(bytes).first(4)), "feffffff");
    EXPECT_EQ(config.GetTeamColor(2), (Color{0, 0, 0, 1}));

    EXPECT_THROW(RuntimeConfig::FromByteArray(ByteView(bytes).first(bytes.size() - 2)), std::out_of_range);
    EXPECT_THROW(RuntimeConfig::FromByteArray(Bytes(64, 0xFF)), std::out_of_range);
    // The id alone uses up the whole allowance, so the other fields push the encoding past the
    // limit.
    config.BallID = std::string(RuntimeConfig::kMaxEncodedSize, 'x');
    EXPECT_THROW(RuntimeConfig::ToByteArray(config), std::out_of_range);
}

TEST(RuntimeConfig, IsRefusedUnlessItMakesAPlayableMatch) {
    const std::pair<void (*)(RuntimeConfig&), const char*> cases[] = {
        {[](RuntimeConfig& config) { config.Map = "Moon"; }, "no Map \"Moon\""},
        {[](RuntimeConfig& config) { config.BallSettings = "Car00L0"; }, "no BallSettings"},
        {[](RuntimeConfig& config) { config.AIConfigs.resize(1); }, "no entry for seat 1"},
        {[](RuntimeConfig& config) { config.AIConfigs[1].AISettings = ""; }, "no AISettings"},
    };
    for (const auto& [spoil, message] : cases) {
        RuntimeConfig config = ScriptedMatch::Config("GameplayTeams1vs1");
        spoil(config);
        EXPECT_THAT(ErrorMessage<std::invalid_argument>([&] { ScriptedMatch match(config); }), HasSubstr(message));
    }
}

TEST(SimAssets, HoldEveryTeamSizeAndEveryCarAtFiveRisingLevels) {
    const AssetDatabase& assets = ScriptedMatch::Assets();
    EXPECT_EQ(GameplaySettingsTeams::FindSettings(assets, 2)->Guid(), "GameplayTeams2vs2");
    EXPECT_EQ(GameplaySettingsTeams::FindSettings(assets, 4), nullptr);

    const std::vector<const CarSettings*> cars = assets.All<CarSettings>();
    ASSERT_EQ(cars.size(), 40U);
    EXPECT_EQ(cars.back()->Guid(), "Car07L4");
    for (size_t index = 0; index < cars.size(); ++index) {
        // Every fifth car starts again at the lowest level. Index 5 must not be compared with
        // index 4, which is the top level of another car.
        if (index % 5 == 0) continue;
        EXPECT_GT(cars[index]->MoveSpeed, cars[index - 1]->MoveSpeed) << cars[index]->Guid();
    }
}

TEST(SimAssets, AreRefusedAtLoadWhenTheRulesCouldNotUseThem) {
    struct Case {
        const char* file;
        std::string before;
        const char* after;
        const char* message;
    };
    const Case cases[] = {
        {"cars.json", "\"BounceMass\": 1,", "\"BounceMass\": 0,", "Bounce.BounceMass"},
        {"stadium.json", "\"SpawnPoints\": [", "\"SpawnPoints\": [], \"Unread\": [", "SpawnPoints"},
        {"stadium.json", "\"GoalIds\": [1, 2]", "\"GoalIds\": [1, 9]", "Missing Goal ID 9"},
        {"stadium.json", "\"Goals\": [", "\"Goals\": [], \"Unread\": [", "Goals"},
        {"stadium.json", "\"ID\": 101", "\"ID\": 100", "is another team's id"},
        {"stadium.json", "\"ID\": 2", "\"ID\": 1", "is another goal's id"},
        {"bots/skills.json", "\"ProTree\"", "\"NoTree\"", "no asset has the GUID \"NoTree\""},
        {"modes.json", "\"Teams\": 2", "\"Teams\": 3", "Two teams required."},
        {"modes.json", "\"Players\": 3", "\"Players\": 4", "Too many players, max is 3."},
        {"modes.json", "\"Teams\": 1", "\"Teams\": 2", "One player required."},
    };
    for (const Case& bad : cases) {
        AssetStore store = AssetStore::Shipped();
        const std::string name = std::string("sim/") + bad.file;
        std::string text = store.ReadText(name);
        // Only the first match is replaced. If the text were not in the file, find would give npos
        // and replace would throw, so a case that no longer fits the shipped data cannot pass
        // unnoticed.
        text.replace(text.find(bad.before), bad.before.size(), bad.after);
        const TemporaryFolder overlay;
        WriteFileAtomically(overlay / name, text);
        store.AddOverlay(overlay.Root());
        EXPECT_THAT(ErrorMessage<DataError>([&] { LoadAssets(store); }), HasSubstr(bad.message));
    }
}

TEST(LevelSettings, LooksUpTeamsGoalsAndBounds) {
    LevelSettings level;
    level.Teams = {{.ID = 100, .Goals = {{.ID = 1}}}, {.ID = 101, .Goals = {{.ID = 2}}}};
    level.Extents = {40, 25};
    EXPECT_EQ(level.GetTeamID(2), 101);
    EXPECT_EQ(level.GetOtherTeam(100), 101);
    // No team has the id 7, so the first team already counts as the other one.
    EXPECT_EQ(level.GetOtherTeam(7), 100);
    EXPECT_EQ(ErrorMessage<std::invalid_argument>([&] { level.GetGoal(100, 1); }),
              "Missing Goal for team 100 and goal index 1");
    Vector3 position{50, 3, -30};
    // The margin of 5 comes off each extent: X stops at 40 - 5 = 35, Z at -(25 - 5) = -20, and the
    // height is left as it was.
    level.ClampToLevelBounds(position, 5);
    EXPECT_EQ(position, (Vector3{35, 3, -20}));
}

}  // namespace
}  // namespace korvalen::sim
