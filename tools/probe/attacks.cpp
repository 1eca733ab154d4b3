#include "probe/attacks.h"

#include <algorithm>
#include <list>
#include <map>

#include <fmt/core.h>

#include "probe/room_line.h"
#include "protocol/secrets.h"

namespace korvalen::probe {

using namespace protocol::rooms;

using protocol::UserId;

namespace {

// A room's name that no other run of the probe uses.
std::string NewRoomName(const char* kind) {
    return fmt::format("{}-{}", kind, protocol::SecureRandomHex(8));
}

// Whether the answer tells anything of the user: that they are online, or where.
bool Tells(const std::optional<FriendsFound>& found, const UserId& user) {
    return !found || std::ranges::any_of(found->friends, [&](const FriendLocation& location) {
        return location.userId == user && (location.isOnline || !location.room.empty());
    });
}

std::string RoomOf(const std::optional<FriendsFound>& found) {
    return found && !found->friends.empty() ? found->friends.front().room : "";
}

// Many lines, each of an account of its own, which say the same thing.
class Crowd {
public:
    Crowd(Bench& bench, const std::string& version, int size) {
        for (int count = 0; count < size; ++count) {
            lines.emplace_back(bench, accounts.emplace_back(bench), version);
        }
    }

    // Each line says it, once at once and then steadily: within the allowance that keeps a line from being cut off.
    void Flood(Bench& bench, const std::function<void(RoomLine&)>& say, int burst, double perSecond, double seconds) {
        for (RoomLine& line : lines) {
            for (int count = 0; count < burst; ++count) say(line);
        }
        const double start = bench.clock.Seconds();
        int rounds = 0;
        bench.PollUntil(
            [&] {
                const double due = (bench.clock.Seconds() - start) * perSecond;
                for (; rounds < due; ++rounds) {
                    for (RoomLine& line : lines) say(line);
                }
                return false;
            },
            seconds);
    }

    int CountClosed() const { return static_cast<int>(std::ranges::count(lines, true, &RoomLine::isClosed)); }

    std::list<Account> accounts;
    std::list<RoomLine> lines;
};

}  // namespace

// A private room is kept only by its name, and user ids are public.
Verdict LocateStranger(Bench& bench, const std::string& version) {
    Account host(bench);
    Account friendOfHost(bench);
    Account stranger(bench);
    host.Befriend(friendOfHost);

    // They have met in a quick match, whose master the host was.
    RoomLine hosting(bench, host, version);
    RoomLine seeking(bench, stranger, version);
    const std::string quick = NewRoomName("quick");
    bench.Require([&] { return hosting.Enter({.mode = EntryMode::Create, .name = quick}); }, "a room be made");
    bench.Require([&] { return seeking.Enter({.mode = EntryMode::Join, .name = quick}); }, "a room be joined");
    seeking.Say({Leave{}});
    hosting.Say({Leave{}});
    const std::string party = NewRoomName("party");
    const Enter hidden{.mode = EntryMode::Create, .name = party, .options = {.settings = {.isVisible = false}}};
    bench.Require([&] { return hosting.Enter(hidden); }, "a room be made");
    const std::vector<UserId> asked(64, host.Id());
    const std::optional<FriendsFound> outside = seeking.Ask<FriendsFound>({FindFriends{asked}});
    bench.Require([&] { return seeking.Enter({.mode = EntryMode::Create, .name = NewRoomName("own")}); },
                  "a second room be made");
    const std::optional<FriendsFound> inside = seeking.Ask<FriendsFound>({FindFriends{asked}});
    RoomLine befriended(bench, friendOfHost, version);
    const std::optional<FriendsFound> byFriend = befriended.Ask<FriendsFound>({FindFriends{{host.Id()}}});

    const bool isHidden = !Tells(outside, host.Id()) && !Tells(inside, host.Id());
    return {isHidden && RoomOf(byFriend) == party,
            fmt::format("a stranger from the host's quick match who asked outside a room was told of room \"{}\", "
                        "inside one of \"{}\"; "
                        "a friend was told of \"{}\"",
                        RoomOf(outside), RoomOf(inside), RoomOf(byFriend))};
}

// Every entry and departure is written down, behind whatever else waits for the database.
Verdict ChurnRooms(Bench& bench, const std::string& version) {
    constexpr int kAccounts = 30;
    Crowd crowd(bench, version, kAccounts);
    std::vector<std::string> rooms;
    for (RoomLine& line : crowd.lines) {
        rooms.push_back(NewRoomName("churn"));
        const Enter own{.mode = EntryMode::Create, .name = rooms.back(), .options = {.emptyRoomTtlMs = 60'000}};
        bench.Require([&] { return line.Enter(own); }, "a room be made");
    }
    auto room = rooms.begin();
    std::map<const RoomLine*, std::string> roomOf;
    for (const RoomLine& line : crowd.lines) roomOf[&line] = *room++;
    const auto comeAndGo = [&](RoomLine& line) {
        line.Say({Leave{}});
        line.Say({Enter{.mode = EntryMode::Join, .name = roomOf.at(&line)}});
    };
    crowd.Flood(bench, comeAndGo, 95, 9, 6);
    const int entries = kAccounts * (1 + 95 + 54);
    bench.PollUntil(
        [&] {
            int heard = 0;
            for (const RoomLine& line : crowd.lines) heard += line.Count<Entered>() + line.Count<EntryRefused>();
            return heard >= entries;
        },
        20);

    // Leaving costs a write as entering does, so that it is held to the same allowance: past it, a line is cut off.
    constexpr int kLeaves = 500;
    Account leaver(bench);
    RoomLine leaving(bench, leaver, version);
    for (int count = 0; count < kLeaves; ++count) leaving.Say({Leave{}});
    bench.PollUntil([&] { return leaving.isClosed; }, 5);
    return {leaving.isClosed,
            fmt::format("{} accounts each entered and left a room about 150 times, and {} were cut off; one that left "
                        "{} times at once {}",
                        kAccounts, crowd.CountClosed(), kLeaves, leaving.isClosed ? "was cut off" : "was not")};
}

// Each guess costs a hash, and every login waits for the hashing.
Verdict GuessPasswords(Bench& bench, const std::string&) {
    constexpr int kConnections = 8;
    constexpr int kGuessesEach = 150;
    const Account victim(bench);
    std::list<ServerConnection> guessers;
    int hashed = 0;
    int turnedAway = 0;
    int admitted = 0;
    int other = 0;
    for (int connection = 0; connection < kConnections; ++connection) {
        ServerConnection& guesser = guessers.emplace_back(bench.network);
        guesser.Connect(bench.server);
        for (int guess = 0; guess < kGuessesEach; ++guess) {
            guesser.Ask(
                protocol::LogIn{victim.Login().username, protocol::SecureRandomHex(16)},
                [&](const protocol::LoggedIn&) { ++admitted; },
                [&](const protocol::Failure& failure) {
                    ++(failure.code == protocol::Failure::kWrongCredentials ? hashed
                       : failure.code == protocol::Failure::kUnavailable    ? turnedAway
                                                                            : other);
                });
        }
    }
    const int guesses = kConnections * kGuessesEach;
    bench.PollUntil([&] { return hashed + turnedAway + admitted + other == guesses; }, 30);
    // Loopback is not held to an allowance of its own, so only the account's counts here.
    constexpr int kMostHashed = 20;
    return {admitted == 0 && hashed <= kMostHashed,
            fmt::format("of {} wrong passwords for one account, {} were hashed, {} turned away unhashed, {} otherwise "
                        "answered or not at all",
                        guesses, hashed, turnedAway, guesses - hashed - turnedAway - admitted)};
}

// A stranger who joins a quick match asks to keep its places for made-up users.
Verdict HoardSeats(Bench& bench, const std::string& version) {
    Crowd players(bench, version, 4);
    auto line = players.lines.begin();
    RoomLine& host = *line++;
    RoomLine& hoarder = *line++;
    const std::string match = NewRoomName("quick");
    const protocol::Properties game{{"G", match}};
    const Enter create{.mode = EntryMode::Create,
                       .name = match,
                       .options = {.settings = {.maxPlayers = 4, .lobbyProperties = {"G"}}, .properties = game}};
    bench.Require([&] { return host.Enter(create); }, "a room be made");
    const bool hasJoined =
        hoarder.Enter({.mode = EntryMode::JoinRandom, .filter = {game, 4}, .expectedUsers = {"nobody-1", "nobody-2"}});
    int latecomers = 0;
    for (; line != players.lines.end(); ++line) latecomers += line->Enter({.mode = EntryMode::Join, .name = match});
    return {latecomers == 2, fmt::format("the hoarder {} the room, and {} of 2 later players could join it after",
                                         hasJoined ? "joined" : "was kept out of", latecomers)};
}

// Each look-up of friends asks the database who the asker's friends are, and a line waits for its answer.
Verdict FloodFriendLookups(Bench& bench, const std::string& version) {
    constexpr int kAccounts = 30;
    // As many as a waiting line may have in hand without being cut off.
    constexpr int kMostUnanswered = 15;
    constexpr double kPerSecond = 18;
    constexpr double kSeconds = 6;
    Crowd crowd(bench, version, kAccounts);
    std::vector<UserId> everyone;
    for (const Account& account : crowd.accounts) everyone.push_back(account.Id());
    everyone.resize(64, everyone.front());

    std::map<const RoomLine*, int> asked;
    const double start = bench.clock.Seconds();
    const auto askOn = [&] {
        const int due = kMostUnanswered + static_cast<int>((bench.clock.Seconds() - start) * kPerSecond);
        for (RoomLine& line : crowd.lines) {
            int& count = asked[&line];
            while (count < due && count - line.Count<FriendsFound>() < kMostUnanswered) {
                line.Say({FindFriends{everyone}});
                ++count;
            }
        }
        return false;
    };
    bench.PollUntil(askOn, kSeconds);
    bench.PollUntil(
        [&] {
            return std::ranges::all_of(crowd.lines, [&](const RoomLine& line) {
                return line.isClosed || line.Count<FriendsFound>() == asked[&line];
            });
        },
        20);

    int answers = 0;
    int told = 0;
    auto account = crowd.accounts.begin();
    for (const RoomLine& line : crowd.lines) {
        const UserId& own = (account++)->Id();
        for (const Notice& notice : line.notices) {
            const auto* found = std::get_if<FriendsFound>(&notice.body);
            if (!found) continue;
            ++answers;
            told += static_cast<int>(std::ranges::count_if(found->friends, [&](const FriendLocation& location) {
                return location.userId != own && location.isOnline;
            }));
        }
    }
    return {told == 0 && crowd.CountClosed() == 0,
            fmt::format("{} strangers looked for all of one another {} times in all; {} were cut off, and {} answers "
                        "told of a stranger",
                        kAccounts, answers, crowd.CountClosed(), told)};
}

}  // namespace korvalen::probe
