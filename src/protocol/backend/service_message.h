#pragma once

#include "protocol/wire/message.h"

namespace korvalen::protocol {

using ServiceValue = std::variant<int, std::string>;

// Both throw MalformedMessage when the value is of the other kind.
int IntOf(const ServiceValue& value);
const std::string& TextOf(const ServiceValue& value);

// What a player and their service room say to each other: a type, and values that are read by position.
struct ServiceMessage {
    static constexpr MessageType kType = TypeOf(Topic::Backend, 0);

    std::string type;
    std::vector<ServiceValue> values;

    // Both throw MalformedMessage unless there is such a value.
    int GetInt(size_t index) const;
    const std::string& GetString(size_t index) const;

    bool operator==(const ServiceMessage&) const = default;
    void Describe(auto& fields) { fields(AtMost(type, 64), AtMost(values, 8)); }
};

// The types of service message, each with its values.
namespace service {

// Changes to the own player object.
constexpr char kChangeDisplayName[] = "ChangeDisplayName";  // name
constexpr char kInGameStatus[] = "InGameStatus";            // presence word
constexpr char kAppVersion[] = "AppVersion";                // version
constexpr char kAttemptCount[] = "AttemptCount";            // new total, like the six below
constexpr char kWinCount[] = "WinCount";
constexpr char kOpenCount[] = "OpenCount";
constexpr char kChestOpenCount[] = "ChestOpenCount";
constexpr char kChestEarnedCount[] = "ChestEarnedCount";
constexpr char kTotalCoin[] = "TotalCoin";
constexpr char kTotalGem[] = "TotalGem";
constexpr char kGoal[] = "Goal";              // goals to add
constexpr char kTotalPoint[] = "TotalPoint";  // points to add

// Changes to a friendship, each with the other user's id.
constexpr char kMakeFriendRequest[] = "MakeFriendRequest";
constexpr char kAcceptFriendRequest[] = "AcceptFriendRequest";
constexpr char kDeclineFriendRequest[] = "DeclineFriendRequest";

// The server's answers, each with the stored value.
constexpr char kDisplayNameChanged[] = "DisplayNameChanged";
constexpr char kTotalPointChanged[] = "TotalPointChanged";
constexpr char kTotalGoalChanged[] = "TotalGoalChanged";
constexpr char kTotalCoinChanged[] = "TotalCoinChanged";
constexpr char kTotalGemChanged[] = "TotalGemChanged";

// The server's news.
constexpr char kInit[] = "Init";
constexpr char kRefreshFriendList[] = "RefreshFriendList";
constexpr char kFriendOnline[] = "FriendOnline";    // id, service room id
constexpr char kFriendOffline[] = "FriendOffline";  // id

// Notices from other players. These are also the kinds of notice that a visitor to a service room can leave.
constexpr char kFriendRequest[] = "FriendRequest";                // id
constexpr char kRoomInvite[] = "RoomInvite";                      // id, room, name, points, goals
constexpr char kAcceptRoomInvite[] = "AcceptRoomInvite";          // id
constexpr char kDeclineRoomInvite[] = "DeclineRoomInvite";        // id, name
constexpr char kRequestJoinTeam[] = "RequestJoinTeam";            // id, name, points, goals
constexpr char kAcceptJoinTeam[] = "AcceptJoinTeam";              // id, name, room
constexpr char kDeclineJoinTeam[] = "DeclineJoinTeam";            // name
constexpr char kFriendlyMatchInvite[] = "FriendlyMatchInvite";    // id, room, name, points, goals, slot
constexpr char kDeclineFriendlyMatch[] = "DeclineFriendlyMatch";  // id, room, name, points, goals, slot

}  // namespace service

}  // namespace korvalen::protocol
