#pragma once

#include <string>

// What the lists and popups of the menus show about other players, whichever back end it comes from.
namespace korvalen {

// What a player tells their friends that they are doing.
namespace presence {

constexpr char kMenu[] = "menu";  // the only one in which they can be invited
constexpr char kMatchmaking[] = "matchmaking";
constexpr char kMatch[] = "match";
constexpr char kTeam[] = "team";  // the only one in which they can be asked for a place
constexpr char kFullTeam[] = "full team";
constexpr char kChestOpening[] = "chest opening";

}  // namespace presence

struct PlayerSummary {
    std::string id;
    std::string displayName;
    int point = 0;
    int goal = 0;
    std::string inGameStatus;  // a presence word; empty for the sender of an invitation
    std::string lastSeen;      // such as "3 days ago"
    bool online = false;
};

struct RankedPlayer {
    std::string id;
    int rank = 0;  // from 1; 0 is shown as no rank
    std::string displayName;
    int point = 0;
    bool isPlayer = false;
};

struct OpenFriendRequest {
    PlayerSummary player;
    bool isReceived = false;  // "requested", as opposed to "pending"
};

struct FoundPlayer {
    PlayerSummary player;
    bool isFriend = false;
};

}  // namespace korvalen
