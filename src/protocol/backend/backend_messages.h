#pragma once

#include "protocol/backend/player_object.h"
#include "protocol/backend/service_message.h"

// The requests of the live back end. All but the login need a login on the same connection, and act as its user.
namespace korvalen::protocol {

// Changes whenever these messages do, so that an old game is told so.
constexpr char kGameId[] = "carsoccer-7q2mxk4vhd9tbw3nzp6rfa";

// Passwords are generated, never chosen, and the server's cheap hashing relies on that.
constexpr size_t kShortestPassword = 16;
constexpr size_t kLongestCredential = 128;

// A random secret that is both the name and the password of an account.
using LoginSecret = std::array<uint8_t, 32>;

constexpr size_t kLongestRoomId = 128;
constexpr size_t kLeaderboardSize = 200;
constexpr size_t kMostSearchResults = 20;
constexpr size_t kMostPlayersPerLoad = 512;
constexpr size_t kMostChangesPerRequest = 64;

struct LoggedIn {
    UserId user;
    Ticket ticket;
    bool isNewPlayer = false;

    void Describe(auto& fields) { fields(user, ticket, isNewPlayer); }
};

// Fails with kUnknownUser only when the database has answered that there is no such user.
struct LogIn {
    static constexpr MessageType kType = TypeOf(Topic::Backend, 1);
    using Reply = LoggedIn;

    std::string username;
    std::string password;
    bool registers = false;
    std::string gameId = kGameId;

    void Describe(auto& fields) {
        fields(AtMost(username, kLongestCredential), AtMost(password, kLongestCredential), registers,
               AtMost(gameId, 64));
    }
};

// The user is online from now until the connection ends. "Init" follows the reply.
struct JoinServiceRoom {
    static constexpr MessageType kType = TypeOf(Topic::Backend, 2);
    using Reply = Done;
};

// The kind of notice with the receiver's user id, and for some kinds "roomid" and "slot".
using JoinData = std::map<std::string, std::string>;
constexpr char kRoomIdKey[] = "roomid";
constexpr char kSlotKey[] = "slot";

// Leaves a notice in another user's service room, which is all that a visitor can do there.
struct VisitServiceRoom {
    static constexpr MessageType kType = TypeOf(Topic::Backend, 3);
    using Reply = Done;

    std::string roomId;
    JoinData joinData;

    void Describe(auto& fields) { fields(AtMost(roomId, kLongestRoomId), AtMost(joinData, 3)); }
};

// Where changes stand in a journal: a list of changes that a client numbers from 1 and gives a random name. The server
// remembers how far it has come in each, and so applies a change once however often it is sent.
struct JournalPosition {
    std::string journal;
    uint32_t first = 1;

    void Describe(auto& fields) { fields(AtMost(journal, 64), first); }
};

// Changes the own player object, all at once. The reply comes once that is stored, and holds the answers.
struct ChangePlayer {
    static constexpr MessageType kType = TypeOf(Topic::Backend, 4);
    using Reply = std::vector<ServiceMessage>;

    std::vector<ServiceMessage> changes;
    std::optional<JournalPosition> position;

    void Describe(auto& fields) { fields(AtMost(changes, kMostChangesPerRequest), position); }
};

// Any other service message.
struct ChangeFriendship {
    static constexpr MessageType kType = TypeOf(Topic::Backend, 5);
    using Reply = Done;

    ServiceMessage message;

    void Describe(auto& fields) { fields(message); }
};

// Users that do not exist are left out.
struct LoadPlayers {
    static constexpr MessageType kType = TypeOf(Topic::Backend, 6);
    using Reply = std::vector<PlayerObject>;

    std::vector<UserId> keys;

    void Describe(auto& fields) { fields(AtMost(keys, kMostPlayersPerLoad)); }
};

// The index "TotalPointDesc": the most points first.
struct LoadLeaderboard {
    static constexpr MessageType kType = TypeOf(Topic::Backend, 7);
    using Reply = std::vector<PlayerObject>;
};

// The index "DisplayName": in order of name, whatever its case, from the first that does not come before the text.
struct LoadByDisplayName {
    static constexpr MessageType kType = TypeOf(Topic::Backend, 8);
    using Reply = std::vector<PlayerObject>;

    std::string start;

    void Describe(auto& fields) { fields(start); }
};

// What a social-network login has been linked to. The game seals the credentials; the server cannot read them.
struct SocialRecord {
    UserId user;
    Bytes sealedCredentials;  // empty until saved

    void Describe(auto& fields) { fields(user, sealedCredentials); }
};

// Stores the credentials if there are any and the record has none yet, and answers with the record.
struct SyncSocialRecord {
    static constexpr MessageType kType = TypeOf(Topic::Backend, 9);
    using Reply = SocialRecord;

    LoginSecret secret{};
    Bytes sealedCredentials;

    void Describe(auto& fields) { fields(secret, AtMost(sealedCredentials, 512)); }
};

}  // namespace korvalen::protocol
