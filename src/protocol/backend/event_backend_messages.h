#pragma once

#include "protocol/backend/backend_messages.h"

// The requests of the second back end, which is driven by named events. Its accounts are apart from the live one's.
namespace korvalen::protocol {

// The keys of the events, each with its attributes.
namespace event {

constexpr char kUpdateInGameStatus[] = "UpdateInGameStatus_EVT";      // InGameStatus
constexpr char kUpdatePlayerDataList[] = "UpdatePlayerDataList_EVT";  // DisplayName
constexpr char kTotalPoint[] = "TotalPoint_EVT";                      // TotalPoint
constexpr char kGoal[] = "Goal_EVT";                                  // Goal
constexpr char kCreatePlayerDataList[] = "CreatePlayerDataList_EVT";
constexpr char kDeleteCurrentPlayerDeviceAccount[] = "DeleteCurrentPlayerDeviceAccount_EVT";
constexpr char kIamOnline[] = "IamOnline_EVT";
constexpr char kIamOffline[] = "IamOffline_EVT";
constexpr char kFriendRequest[] = "FriendRequest_EVT";                // FriendUserID, Message
constexpr char kAcceptFriendRequest[] = "AcceptFriendRequest_EVT";    // FriendUserID
constexpr char kDeclineFriendRequest[] = "DeclineFriendRequest_EVT";  // FriendUserID
constexpr char kGetPlayerFriendsList[] = "GetPlayerFriendsList_EVT";
constexpr char kGetOtherPlayerDetail[] = "GetOtherPlayerDetail_EVT";    // userID
constexpr char kSearchPlayer[] = "SearchPlayer_EVT";                    // DisplayName
constexpr char kRoomInvite[] = "RoomInvite_EVT";                        // FriendID, RoomID
constexpr char kDeclineRoomInvitation[] = "DeclineRoomInvitation_EVT";  // FriendID
constexpr char kAcceptRoomInvitation[] = "AcceptRoomInvitation_EVT";    // FriendID
constexpr char kFriendlyMatchInvite[] = "FriendlyMatchInvite_EVT";      // FriendID, RoomID, Slot
constexpr char kFriendlyMatchDecline[] = "FriendlyMatchDecline_EVT";    // FriendID, RoomID, Slot
constexpr char kAskToJoinTeam[] = "AskToJoinTeam_EVT";                  // FriendID
constexpr char kAcceptJoinTeam[] = "AcceptJoinTeam_EVT";                // FriendID, RoomID
constexpr char kDeclineJoinTeam[] = "DeclineJoinTeam_EVT";              // FriendID
constexpr char kServerTime[] = "ServerTime_EVT";

}  // namespace event

// The titles of the pushed messages.
namespace title {

constexpr char kFriendRequest[] = "Friend Request";
constexpr char kRoomInvite[] = "Room Invite";
constexpr char kFriendlyMatchInvite[] = "Friendly Match Invite";
constexpr char kFriendlyMatchDecline[] = "Friendly Match Decline";
constexpr char kRoomInvitationDecline[] = "Room Invitation Decline";
constexpr char kRoomInvitationAccepted[] = "Room Invitation Accepted";
constexpr char kPlayerOnline[] = "Player Online";
constexpr char kPlayerOffline[] = "Player Offline";
constexpr char kJoinTeamRequest[] = "Join Team Request";
constexpr char kJoinTeamDeclined[] = "Join Team Declined";
constexpr char kJoinTeamAccepted[] = "Join Team Accepted";

}  // namespace title

constexpr char kGlobalLeaderboard[] = "GlobalLeaderboard";

// Pushed to a player who has said that they are online.
struct ScriptMessage {
    static constexpr MessageType kType = TypeOf(Topic::EventBackend, 0);

    std::string title;
    UserId senderId;
    std::string displayName;
    std::string roomID;
    int point = 0;
    std::string goal;
    int slot = 0;

    void Describe(auto& fields) { fields(title, senderId, displayName, roomID, point, goal, slot); }
};

// Makes an account for a secret that has none.
struct LogInDevice {
    static constexpr MessageType kType = TypeOf(Topic::EventBackend, 1);
    using Reply = LoggedIn;

    LoginSecret secret{};

    void Describe(auto& fields) { fields(secret); }
};

// Answered with the account's own player object.
struct LoadAccountDetails {
    static constexpr MessageType kType = TypeOf(Topic::EventBackend, 2);
    using Reply = PlayerObject;
};

struct ChangeAccountName {
    static constexpr MessageType kType = TypeOf(Topic::EventBackend, 3);
    using Reply = Done;

    std::string displayName;

    void Describe(auto& fields) { fields(displayName); }
};

struct FriendEntry {
    UserId userID;
    std::string displayName;
    FriendState status = FriendState::Accepted;

    void Describe(auto& fields) { fields(userID, displayName, status); }
};

// The answer to an event. Each event fills only its own fields.
struct ScriptData {
    std::vector<FriendEntry> friendsList;  // GetPlayerFriendsList
    std::vector<UserId> friendIDs;         // GetPlayerFriendsList: the accepted ones
    PlayerObject player;                   // GetOtherPlayerDetail
    std::vector<UserId> playerIDs;         // SearchPlayer
    int64_t now = 0;                       // ServerTime: milliseconds since 1970

    void Describe(auto& fields) { fields(friendsList, friendIDs, player, playerIDs, now); }
};

using EventAttributes = std::map<std::string, ServiceValue>;

struct LogEvent {
    static constexpr MessageType kType = TypeOf(Topic::EventBackend, 4);
    using Reply = ScriptData;

    std::string key;
    EventAttributes attributes;
    std::optional<JournalPosition> position;

    void Describe(auto& fields) { fields(AtMost(key, 64), AtMost(attributes, 8), position); }
};

struct LeaderboardEntry {
    UserId userId;
    std::string userName;
    int rank = 0;  // from 1
    int point = 0;

    void Describe(auto& fields) { fields(userId, userName, rank, point); }
};

// The best players; or, ranked among themselves, the player and those of the given users who are their friends.
struct LoadRanking {
    static constexpr MessageType kType = TypeOf(Topic::EventBackend, 5);
    using Reply = std::vector<LeaderboardEntry>;

    std::string shortCode;
    uint32_t count = 0;
    std::optional<std::vector<UserId>> friendIds;

    void Describe(auto& fields) { fields(shortCode, AtMost(count, kLeaderboardSize), friendIds); }
};

struct LoadOwnRank {
    static constexpr MessageType kType = TypeOf(Topic::EventBackend, 6);
    using Reply = LeaderboardEntry;

    std::string shortCode;

    void Describe(auto& fields) { fields(shortCode); }
};

}  // namespace korvalen::protocol
