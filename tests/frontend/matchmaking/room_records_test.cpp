/*
 * Checks the records that rooms and saved settings carry, without a server: the seats of the
 * teams, the premade party, room names, error texts and the rooms a game can return to. Records
 * that travel between games are tested on exact bytes, and on malformed ones that must read as
 * absent instead of failing. The saved rooms are written through the helper to a settings file in
 * a temporary folder, and a clock that the tests move decides whether they can still be resumed.
 */
#include <gmock/gmock.h>

#include "base/bit_stream.h"
#include "engine/host/saved_settings.h"
#include "engine/test_scene.h"
#include "frontend/matchmaking/matchmaking_helper.h"
#include "frontend/matchmaking/room/matchmaking_premade.h"
#include "frontend/matchmaking/room/matchmaking_teams.h"
#include "frontend/matchmaking/room/player_properties.h"
#include "frontend/matchmaking/room/room_properties.h"
#include "frontend/matchmaking/run/room_names.h"
#include "frontend/matchmaking/screens/gui_view_friendly_match.h"
#include "support/temporary_folder.h"

namespace korvalen {
namespace {

using testing::ElementsAre;
using enum MatchmakingTeams::TeamCreationStrategy;

// In the records a free slot is written as -1 and a bot as -2; players have ids of their own.
constexpr int32_t kFree = MatchmakingTeams::kInvalidId;
constexpr int32_t kBot = MatchmakingTeams::kBotId;

// Writes the values one after another, each in the width of its own type, so the types at the call
// are part of the layout: 2 is written as an int and uint8_t{1} as a byte.
template <class... Values>
Bytes Pack(Values... values) {
    Bytes buffer(1024);
    BitStream stream = BitStream::Writing(buffer);
    (stream.Serialize(values), ...);
    return stream.ToBytes();
}

// Properties are decoded by looking up a key, so the value is wrapped in a table of one entry.
template <class Record>
std::optional<Record> Decode(const PropertyValue& value) {
    return DecodeProperty<Record>({{"key", value}}, "key");
}

TEST(MatchmakingTeams, FillsATeamInTheOrderOfItsStrategy) {
    // Six slots for two teams. Alternating gives team 1 the slots 1, 3 and 5, and Sequence the
    // slots 3, 4 and 5, so 7, 8 and 9 fill it and a fourth is turned away.
    MatchmakingTeams alternating(6, Alternating, 2), sequence(6, Sequence, 2);
    for (MatchmakingTeams* teams : {&alternating, &sequence}) {
        for (const int32_t id : {7, 8, 9}) EXPECT_TRUE(teams->AddPlayer(id, 1));
        EXPECT_FALSE(teams->AddPlayer(10, 1));
        EXPECT_TRUE(teams->AddPlayer(10));
        // Adding a player who is already seated succeeds and takes no second slot.
        EXPECT_TRUE(teams->AddPlayer(10));
        // Player 9 is in slot 5 either way, the third of team 1, hence position 2 counted from 0.
        EXPECT_EQ(teams->PlayerIndexToPosition(teams->FindPlayerIndex(9)), 2);
    }
    EXPECT_THAT(alternating.Players(), ElementsAre(10, 7, kFree, 8, kFree, 9));
    EXPECT_THAT(sequence.Players(), ElementsAre(10, kFree, kFree, 7, 8, 9));
    // For an id without a seat the answer depends on the strategy, and in sequence it equals that
    // of a member of team 0. A result of 0 therefore does not prove that the player is seated.
    EXPECT_EQ(alternating.GetTeam(99), -1);
    EXPECT_EQ(sequence.GetTeam(99), 0);
}

TEST(MatchmakingTeams, SeatsAUserOnlyWhereASeatIsReserved) {
    MatchmakingTeams teams(4, Alternating, 2);
    EXPECT_TRUE(teams.ReservePlayer("ann", 3));
    // Slot 3 is already held for Ann, and 4 lies past the last of the four slots, 0 to 3.
    EXPECT_FALSE(teams.ReservePlayer("bob", 3));
    EXPECT_FALSE(teams.ReservePlayer("bob", 4));
    EXPECT_FALSE(teams.AddPlayer(5, "bob"));
    EXPECT_FALSE(teams.AddPlayer(5, ""));
    EXPECT_TRUE(teams.AddPlayer(5, "ann"));
    // Taking the seat uses up the reservation: slot 3 shows the id 5 and no name any more.
    EXPECT_EQ(teams.ToString(),
              "TeamCount=2 CreationStrategy=Alternating [-1 (null)] [-1 (null)] [-1 (null)] [5 (null)]");
}

TEST(MatchmakingTeams, BotsLevelTheTeamsAndAreDealtAfterThePlayers) {
    MatchmakingTeams teams(6, Alternating, 2);
    teams.AddPlayer(1);
    teams.ReservePlayer("ann", 4);
    teams.AddPlayer(2, "ann");
    EXPECT_FALSE(teams.AddBotAt(4));
    // Players 1 and 2 sit in slots 0 and 4, both of team 0, while team 1 is empty. Two bots in
    // slots 1 and 3 make it two against two, slots 2 and 5 stay free, and a second call finds
    // nothing to level.
    EXPECT_TRUE(teams.FillTeamsWithBots());
    EXPECT_FALSE(teams.FillTeamsWithBots());
    EXPECT_THAT(teams.Players(), ElementsAre(1, kBot, kFree, kBot, 2, kFree));

    std::vector<sim::RuntimePlayer> bots;
    for (const char* name : {"a", "b", "c", "d", "e", "f"}) bots.push_back({.PlayerName = name, .TeamId = 7});
    // Records a and e belong to the players' slots 0 and 4 and come first. Then come b and d, for
    // the bots in slots 1 and 3, which get 101, the second of the given team ids.
    GUIViewFriendlyMatch::SortBotsToTheBack(bots, teams, {100, 101});
    std::string order;
    for (const sim::RuntimePlayer& bot : bots) order += *bot.PlayerName + std::to_string(bot.TeamId) + " ";
    // The players' stand-ins keep their teams, and an unused record takes that of the seat it has been moved to.
    EXPECT_EQ(order, "a7 e7 b101 d101 c101 f101 ");
}

TEST(RoomRecords, KeepTheirByteLayouts) {
    using Text = std::optional<std::string>;
    MatchmakingTeams teams(2, Sequence, 2);
    teams.AddBotAt(0);
    teams.ReservePlayer("ann", 1);
    // The bytes are spelled out by hand, so a change of order or width is caught even when writer
    // and reader still agree. In turn: team count, strategy, a flag and the number of slots, the
    // bot and the free slot, then the number of reservations, none for the first slot and Ann for
    // the second.
    EXPECT_EQ(teams.ToByteArray(), Pack(2, uint8_t{1}, true, uint16_t{2}, -2, -1, 2, Text(), Text("ann")));
    EXPECT_EQ(Decode<MatchmakingTeams>(teams.ToByteArray()), teams);

    const MatchmakingPremade party{true, "ann", {"bob"}, "Game", 2, Region::Jp};
    EXPECT_EQ(party.ToByteArray(), Pack(true, Text("ann"), 1, Text("bob"), Text("Game"), 2, 3));
    EXPECT_EQ(Decode<MatchmakingPremade>(party.ToByteArray()), party);
}

TEST(RoomRecords, WhatAPeerGotWrongReadsAsAbsent) {
    const std::optional<std::string> none;
    // Each row spoils a record of two teams whose two slots hold players 1 and 2 with no
    // reservations. The endless one claims INT32_MAX names and supplies none, so the count must
    // not be believed before the data is there.
    const std::pair<const char*, PropertyValue> tables[] = {
        {"another type", true},
        {"cut short", Pack(2, uint8_t{0}, true, uint16_t{2}, 1)},
        {"no teams", Pack(0, uint8_t{0}, true, uint16_t{2}, 1, 2, 2, none, none)},
        {"more teams than slots", Pack(3, uint8_t{1}, true, uint16_t{2}, 1, 2, 2, none, none)},
        {"unknown strategy", Pack(2, uint8_t{2}, true, uint16_t{2}, 1, 2, 2, none, none)},
        {"no slots", Pack(2, uint8_t{1}, false, 0)},
        {"unknown occupant", Pack(2, uint8_t{0}, true, uint16_t{2}, 1, -3, 2, none, none)},
        {"too few reservations", Pack(2, uint8_t{0}, true, uint16_t{2}, 1, 2, 1, none)},
        {"endless reservations", Pack(2, uint8_t{0}, true, uint16_t{2}, 1, 2, INT32_MAX)},
        {"too long to write back", Pack(2, uint8_t{0}, true, uint16_t{2}, 1, 2, 2, none, std::string(300, 'x'))},
    };
    for (const auto& [fault, value] : tables) EXPECT_FALSE(Decode<MatchmakingTeams>(value)) << fault;

    EXPECT_FALSE(Decode<MatchmakingPremade>(Pack(true, none, INT32_MAX)));
    // The last number is the region, and 77 is none that is known.
    EXPECT_FALSE(Decode<MatchmakingPremade>(Pack(true, none, 0, none, 2, 77)));
    const RoomPlayer liar{.properties = {{"P", Bytes{0}}, {"Y", 1}}};
    EXPECT_FALSE(GetPlayerConfig(liar));
    EXPECT_FALSE(GetReadyFlag(liar));
}

TEST(RoomNames, CarryTheirRegion) {
    const RoomNames names(AssetStore::Shipped());
    // A fixed seed keeps the names the same in every run. The remainder walks through the region
    // values 0 to 12, so each gets at least 76 of the 1000 names.
    Random random(1);
    for (int draw = 0; draw < 1000; ++draw) {
        const auto region = static_cast<Region>(draw % 13);
        const std::string name = names.GetRandomRoomName(random, region, true);
        ASSERT_EQ(names.GetRegionAndValidate(name), region) << name;
    }
    EXPECT_EQ(names.GetRegionAndValidate("BraveWolf521"), Region::Us);
    for (const char* name : {"", "Wolf521", "BraveWolf524", "BraveWolf535", "BraveWolf-19", "BraveWolf5x1",
                             "BraveWolf521_R4807", "GraveWolf521", "BraveGolf521"}) {
        EXPECT_EQ(names.GetRegionAndValidate(name), Region::None) << name;
    }
    // With false the name ends in _R and four digits, a form that the check above refuses.
    EXPECT_THAT(names.GetRandomRoomName(random, Region::Us, false), testing::MatchesRegex(".*[0-9]{3}_R[0-9]{4}"));
}

TEST(MatchmakingResult, SaysWhyARunFailed) {
    constexpr auto kPurpose = MatchmakingPurpose::JoinPremade;
    EXPECT_EQ(MatchmakingResult::CreateError(kPurpose, "late").ToString(), "JoinPremade(3) 'late'");
    EXPECT_EQ(MatchmakingResult::CreateError(kPurpose, DisconnectCause::InvalidRegion).ToString(),
              "JoinPremade(3) NetworkDisconnectCause.InvalidRegion(32756)'");
    EXPECT_EQ(MatchmakingResult::CreateError(kPurpose, RoomFailure{RoomError::RoomFull, "full"}).ToString(),
              "JoinPremade(3) ErrorCode.32765(32765) 'full'");
}

struct SavedRoomsTest : testing::Test, TestScene {
    TemporaryFolder folder;
    SavedSettings saved{folder.Root() / "settings.json"};
    MatchmakingHelper helper{scene};

    // The helper is built before this body provides the settings, so it has to look them up when
    // it is used and not when it is made.
    SavedRoomsTest() { scene.Services().Provide<SavedSettings>(saved); }
};

TEST_F(SavedRoomsTest, LastAsLongAsTheyCanBeResumed) {
    helper.SavePrivateRoomActivity("party");
    helper.SaveMatchRoomActivity({"match", "Game", Region::Au, MatchmakingType::Friendly}, 300);
    EXPECT_EQ(saved.GetString("Korvalen_PrivateRoom_Timestamp"), "-8584343380854775808");

    clock.Advance(299);
    const SavedMatch match = helper.TryGetCurrentMatchRoom().value();
    EXPECT_EQ(std::tie(match.roomName, match.gameplaySettings, match.region, match.gameType),
              std::tuple("match", "Game", Region::Au, MatchmakingType::Friendly));
    // The two limits differ at the edge. The match, saved for 300, is gone at exactly 300, while
    // the private room, whose limit is given on reading, is still there at 300 and gone at 300.5.
    clock.Advance(1);
    EXPECT_FALSE(helper.TryGetCurrentMatchRoom());
    EXPECT_EQ(helper.TryGetCurrentPrivateRoom(300), "party");
    clock.Advance(0.5);
    EXPECT_FALSE(helper.TryGetCurrentPrivateRoom(300));
}

TEST_F(SavedRoomsTest, AnUnreadableKeyIsAbsent) {
    helper.SavePrivateRoomActivity("party");
    helper.SaveMatchRoomActivity({"match", "Game", Region::Au, MatchmakingType::Friendly}, 300);
    saved.SetString("Korvalen_GameRoom_Region", "far");
    saved.SetInt("Korvalen_GameRoom_GameType", 9);
    EXPECT_EQ(helper.TryGetCurrentMatchRoom()->region, Region::None);
    EXPECT_EQ(helper.TryGetCurrentMatchRoom()->gameType, MatchmakingType::Quickmatch);

    // A bad region or game type only falls back to a default, but without a readable timestamp the
    // whole record is absent. The second text is a number too large for 64 bits.
    saved.SetString("Korvalen_GameRoom_Timestamp", "soon");
    saved.SetString("Korvalen_PrivateRoom_Timestamp", "99999999999999999999");
    EXPECT_FALSE(helper.TryGetCurrentMatchRoom());
    EXPECT_FALSE(helper.TryGetCurrentPrivateRoom(300));
}

}  // namespace
}  // namespace korvalen
