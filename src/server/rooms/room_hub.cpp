/*
 * Turns the commands of connected peers into changes of sessions, rooms and matches, and answers
 * with notices. A peer's first command must be a Hello, which Greet turns into a session; Receive
 * hands later commands to the Handle for their type, then tells the room's match and the
 * listeners. One map owns the sessions and a second finds them by user, so both must change
 * together. A session leaves its room through Depart, which may close the room. Advance has to be
 * called repeatedly, as it runs this thread's matches and the regular sweep.
 */
#include "server/rooms/room_hub.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "base/clock.h"
#include "base/log.h"
#include "protocol/rooms/flags.h"
#include "server/accounts/tickets.h"

namespace korvalen::server {

using namespace protocol;
using namespace protocol::rooms;

namespace {

// Also the longest that a match waits to start once its last player has joined.
constexpr double kSweepSeconds = 0.05;

// Later than any clock reading, so a comparison with now holds until NoteMaster or Depart puts a
// real time in its place.
constexpr double kWhileMaster = std::numeric_limits<double>::infinity();

// Only a hidden room's own members know its name, and may follow its master: for as long as that one is master, and
// from when they no longer are until lapseAt.
void NoteMaster(RoomSession& session, double lapseAt) {
    const Room& room = session.listed->room.State();
    if (room.settings.isVisible) return;
    const auto isMaster = [&](const UserId& user) {
        return std::ranges::any_of(room.players,
                                   [&](const RoomPlayer& player) { return player.isMaster && player.userId == user; });
    };
    // Only entries still marked as master get a lapse time, so one that is already running out is
    // not prolonged.
    for (auto& [user, until] : session.formerMasters) {
        if (until == kWhileMaster && !isMaster(user)) until = lapseAt;
    }
    // A former master who has the role again goes back to having no lapse time.
    for (const RoomPlayer& player : room.players) {
        if (player.isMaster && player.userId != session.user) session.formerMasters[player.userId] = kWhileMaster;
    }
}

// Traffic within a room changes neither who is in it nor how it is offered.
bool MayChangeRoom(const Command& command) {
    // This goes by the type alone, so a refused Enter counts as a possible change too.
    return std::holds_alternative<Enter>(command.body) || std::holds_alternative<Leave>(command.body) ||
           std::holds_alternative<Write>(command.body) || std::holds_alternative<Kick>(command.body);
}

void Place(RoomSession& session, ListedRoom& listed, int32_t playerId) {
    session.playerId = playerId;
    session.listed = &listed;
    session.formerMasters.clear();
    // The map is empty here, so nothing can lapse and the time given has no effect; the call just
    // adds the present master of a hidden room.
    NoteMaster(session, kWhileMaster);
}

std::optional<RoomError> TryJoin(RoomSession& session, ListedRoom& listed, const Enter& request, double now) {
    if (const auto obstacle = listed.room.ObstacleTo(session.user, request.expectedUsers)) return obstacle;
    // Join is an argument of Place and so runs first: NoteMaster, inside Place, sees the room as
    // it is after the join.
    Place(session, listed, listed.room.Join(session.peer, session.user, request.expectedUsers, now));
    return std::nullopt;
}

std::optional<RoomError> TryRejoin(RoomSession& session, ListedRoom& listed) {
    if (!listed.room.IsInactiveMember(session.user)) return RoomError::NoInactiveMember;
    Place(session, listed, listed.room.Rejoin(session.peer, session.user));
    return std::nullopt;
}

}  // namespace

RoomHub::RoomHub(Region region, const Tickets& tickets, const Clock& clock, DatagramSender sender, RoomLimits limits)
    : RoomHub(region, tickets, clock, MatchLanes(std::make_unique<MatchHost>(clock, std::move(sender))), limits) {}

// The directory is given the member _limits, not the parameter, because it keeps a reference.
// _limits is declared before _directory and so outlives it.
RoomHub::RoomHub(Region region, const Tickets& tickets, const Clock& clock, MatchLanes matches, RoomLimits limits)
    : _region(region),
      _tickets(tickets),
      _clock(clock),
      _limits(limits),
      _matches(std::move(matches)),
      _directory(_limits,
                 [this](const std::string& version, const std::string& name) { roomClosed.Raise(version, name); }) {}

void RoomHub::Receive(Peer& peer, const Command& command) {
    if (const auto found = _sessions.find(peer.Id()); found != _sessions.end()) {
        RoomSession& session = *found->second;
        // What a command changes of its room's players, the room's match hears of at once.
        const std::string before = session.listed ? session.listed->room.State().name : "";
        std::visit([&](const auto& body) { Handle(session, body); }, command.body);
        const bool mayChangeRoom = MayChangeRoom(command);
        // The room may have closed during the command, so it is looked up again by the name copied
        // beforehand. After a Leave just this call applies; after an Enter from outside a room
        // just the next one, as before is then empty.
        if (!before.empty()) NoteChange(session.version, before, mayChangeRoom);
        if (session.listed && session.listed->room.State().name != before) {
            NoteChange(session.version, *session.listed, mayChangeRoom);
        }
    } else {
        RequireWellFormed(std::holds_alternative<Hello>(command.body), "a room command came without a session");
        Greet(peer, std::get<Hello>(command.body));
    }
}

void RoomHub::ReceiveDatagram(const Address& sender, ByteView datagram) {
    _matches.Own().ReceiveDatagram(sender, datagram);
}

// A peer without a session is ignored. That covers one that Greet refused, and one whose user has
// since connected anew: Greet has already ended that session, and userGone must not be raised for
// it again.
void RoomHub::Disconnect(const Peer& peer) {
    const auto found = _sessions.find(peer.Id());
    if (found == _sessions.end()) return;
    RoomSession& session = *found->second;
    if (session.listed) {
        // The room's name and, below, the user are copied, as Depart may close the room and the
        // erase destroys the session.
        const std::string name = session.listed->room.State().name;
        Depart(session, Departure::KeepingThePlace);
        NoteChange(session.version, name, true);
    }
    const UserId user = session.user;
    _sessionsByUser.erase(user);
    _sessions.erase(found);
    userGone.Raise(user);
}

double RoomHub::Advance() {
    // The matches advance on every call, the rooms only when a sweep is due. The clock is read
    // afterwards, so that the time the matches took counts towards the wait returned.
    const std::optional<double> nextTick = _matches.Own().Advance();
    const double now = _clock.Seconds();
    if (now >= _nextSweep) {
        _directory.Sweep(now, [this](ListedRoom& listed) { roomChanged.Raise(listed.version, listed.room); });
        _directory.ForEach([](ListedRoom& listed) { RefreshMatch(listed); });
        _matches.Measure(now);
        // The exchange stores the new state and yields the old, so listeners hear of a flip once
        // and not on every sweep. A change that is undone between two sweeps goes unnoticed.
        if (const bool isFull = IsFull(); isFull != std::exchange(_wasFull, isFull)) fullnessChanged.Raise(isFull);
        if (const bool holdsMost = _directory.IsFull(); holdsMost != std::exchange(_heldMostRooms, holdsMost)) {
            if (holdsMost) {
                log::Warning("The server holds as many rooms as it may, {}, and makes no new rooms until one closes",
                             _limits.rooms);
            } else {
                log::Info("The server holds fewer rooms than it may again");
            }
        }
        // Counted from now and not from the missed time, so a late call is followed by one sweep,
        // not by several to catch up.
        _nextSweep = now + kSweepSeconds;
    }
    // The earlier of the two due times decides. At 10.00, with a sweep due at 10.05 and a tick at
    // 10.02, the wait is 0.02; a tick already past gives 0.
    return std::max(0.0, std::min(_nextSweep, nextTick.value_or(_nextSweep)) - now);
}

// A refused peer gets a Goodbye and no session, so the next command from it must be a Hello again.
void RoomHub::Greet(Peer& peer, const Hello& hello) {
    const auto refuse = [&](DisconnectCause cause) { peer.Send(Notice{Goodbye{cause}}); };
    const std::optional<UserId> user = _tickets.Verify(hello.ticket);
    if (!user) return refuse(DisconnectCause::InvalidAuthentication);
    // A Hello that names no region is accepted by a server of any region.
    if (hello.region != Region::None && hello.region != _region) return refuse(DisconnectCause::InvalidRegion);

    // Comes after the ticket check, so a bad ticket cannot end anyone's session, and before the
    // count of users, so that a returning user frees a place first. With a limit of 100 and 100
    // sessions, the count is then 99 and the user gets in.
    if (RoomSession* earlier = FindSession(*user)) {
        earlier->peer.Send(Notice{Goodbye{DisconnectCause::DisconnectedByServerLogic}});
        Disconnect(earlier->peer);
    }
    if (_sessions.size() >= _limits.users) return refuse(DisconnectCause::MaxConcurrentUsersReached);

    const double now = _clock.Seconds();
    auto session = std::make_unique<RoomSession>(RoomSession{
        .peer = peer,
        .user = *user,
        .version = hello.version,
        .costlyCommands = {_limits.costlyCommands, now},
    });
    // The reference stays good after the move below, which hands over the pointer and leaves the
    // session where it is.
    RoomSession& added = *session;
    _sessionsByUser[*user] = session.get();
    _sessions[peer.Id()] = std::move(session);
    peer.Send(Notice{Welcome{*user, _region}});
    userPlaced.Raise(added);
}

// Handlers call this before they do anything else, so a command that is then refused or has no
// effect still costs.
void RoomHub::Charge(RoomSession& session) const {
    RequireWellFormed(session.costlyCommands.TryTake(_clock.Seconds()), "it sends room commands too fast");
}

// Receive sends a peer's first Hello to Greet, so one that arrives here comes from a peer that
// already has a session.
void RoomHub::Handle(RoomSession&, const Hello&) {
    throw MalformedMessage("it said hello twice");
}

void RoomHub::Handle(RoomSession& session, const Ping& ping) {
    session.peer.Send(Notice{ping});
}

void RoomHub::Handle(RoomSession& session, const Enter& request) {
    Charge(session);
    const std::optional<RoomError> error = TryEnter(session, request);
    if (error) return session.peer.Send(Notice{EntryRefused{request.mode, *error}});
    userPlaced.Raise(session);
}

// Returns nothing on success and otherwise the reason for the refusal, which Handle sends to the
// peer.
std::optional<RoomError> RoomHub::TryEnter(RoomSession& session, const Enter& request) {
    if (session.listed) return RoomError::AlreadyInRoom;
    if (!HostedRoom::Allows(_limits, request)) return RoomError::InvalidRequest;

    if (request.mode == EntryMode::JoinRandom) {
        ListedRoom* found = _directory.FindRandom(session.version, session.user, request);
        if (!found) return RoomError::NoRandomMatchFound;
        // FindRandom prefers a room that still keeps the user's place, and such a place is taken
        // up again, not joined anew.
        return found->room.IsInactiveMember(session.user) ? TryRejoin(session, *found)
                                                          : TryJoin(session, *found, request, _clock.Seconds());
    }

    ListedRoom* named = _directory.Find(session.version, request.name);
    const bool mayCreate = request.mode == EntryMode::Create || request.mode == EntryMode::JoinOrCreate;
    // With no such room, Create and JoinOrCreate make it and the other modes fail. With one,
    // Create fails, and JoinOrCreate goes on to join it like a plain join.
    if (!named) return mayCreate ? TryCreate(session, request) : RoomError::RoomDoesNotExist;
    if (request.mode == EntryMode::Create) return RoomError::RoomAlreadyExists;
    return request.mode == EntryMode::Rejoin ? TryRejoin(session, *named)
                                             : TryJoin(session, *named, request, _clock.Seconds());
}

std::optional<RoomError> RoomHub::TryCreate(RoomSession& session, const Enter& request) {
    // Fullness is asked only here, so a full server still lets users join the rooms it has.
    if (_directory.IsFull() || _matches.IsFull()) return RoomError::ServerFull;
    // A trial room, never listed, shows whether the whole party fits. A refusal thus leaves no
    // empty room behind and raises no roomClosed.
    if (!HostedRoom(request.name, request.options, _limits).HasPlacesFor(session.user, request.expectedUsers)) {
        return RoomError::RoomFull;
    }
    ListedRoom& listed = _directory.Create(session.version, request.name, request.options);
    _matches.ExpectMatch(_clock.Seconds());
    Place(session, listed, listed.room.Join(session.peer, session.user, request.expectedUsers, _clock.Seconds()));
    return std::nullopt;
}

void RoomHub::Handle(RoomSession& session, const Leave&) {
    Charge(session);
    Dismiss(session);
}

void RoomHub::Dismiss(RoomSession& session) {
    // Without a room there is nothing to leave, and the peer gets no Left.
    if (!session.listed) return;
    Depart(session, Departure::ForGood);
    session.peer.Send(Notice{Left{}});
    userPlaced.Raise(session);
}

// Takes the session out of its room; the caller must have checked that it is in one. The room may
// be gone on return, so callers that need its name copy it first.
void RoomHub::Depart(RoomSession& session, Departure departure) {
    session.line.reset();
    const double now = _clock.Seconds();
    const double lapseAt = now + _limits.followMasterSeconds;
    // Runs while the room still has the player, so the present master is noted. The loop below
    // then caps the entries: leaving at 100 with 30 seconds to follow, a present master lapses at
    // 130, while one due at 110 keeps 110.
    NoteMaster(session, lapseAt);
    for (auto& [user, until] : session.formerMasters) until = std::min(until, lapseAt);
    // Cleared before the loop below, so that this session, whose player may stay listed as
    // inactive, is not taken for one that remains.
    ListedRoom& listed = *std::exchange(session.listed, nullptr);
    const int32_t playerId = std::exchange(session.playerId, kNoPlayerId);
    if (departure == Departure::ForGood) {
        listed.room.Remove(playerId, now);
    } else {
        listed.room.Deactivate(playerId, now);
    }
    // A leaving master hands the role on, and whoever stays will want to follow the new master too. The directory
    // may close the room once it is empty, so this comes first.
    for (const RoomPlayer& player : listed.room.State().players) {
        RoomSession* other = FindSession(player.userId);
        // An inactive player may be offline or by now in another room, whose masters are the ones
        // to note.
        if (other && other->listed == &listed) NoteMaster(*other, lapseAt);
    }
    // Must come last, since listed may no longer exist after it.
    _directory.NoteDeparture(listed, session.user, now);
}

// The hub knows nobody's friends, which the directory looks up.
void RoomHub::Handle(RoomSession& session, const FindFriends& request) {
    Charge(session);
    session.peer.Send(Notice{LocateFriends(session.peer, request, {})});
}

std::set<UserId> RoomHub::FollowedMasters(const Peer& peer, const FindFriends& request) const {
    const RoomSession& session = SessionOf(peer);
    std::set<UserId> followed;
    const double now = _clock.Seconds();
    for (const UserId& user : request.userIds) {
        const auto found = session.formerMasters.find(user);
        // A present master's time is infinite and passes; a lapsed entry fails here but stays in
        // the map until it is cleared or renewed.
        if (found != session.formerMasters.end() && now < found->second) followed.insert(user);
    }
    return followed;
}

FriendsFound RoomHub::LocateFriends(const Peer& peer, const FindFriends& request, const std::set<UserId>& known) const {
    const RoomSession& session = SessionOf(peer);
    const std::set<UserId> followed = FollowedMasters(peer, request);
    FriendsFound found;
    for (const UserId& user : request.userIds) {
        FriendLocation& location = found.friends.emplace_back(FriendLocation{.userId = user});
        // A user whom the asker may not find gets an entry all the same, with the values of
        // someone offline, so the answer has one entry for each id asked, in the same order.
        if (user != session.user && !known.contains(user) && !followed.contains(user)) continue;
        const RoomSession* other = FindSession(user);
        // A user who plays another version counts as offline, as rooms of different versions do
        // not see each other.
        location.isOnline = other && other->version == session.version;
        if (location.isOnline && other->listed) location.room = other->listed->room.State().name;
    }
    return found;
}

void RoomHub::Handle(RoomSession& session, const Write& write) {
    Charge(session);
    if (session.listed) session.listed->room.Write(session.playerId, write.change);
}

void RoomHub::Handle(RoomSession& session, const Kick& kick) {
    if (!session.listed || !session.listed->room.IsMaster(session.playerId)) return;
    HostedRoom& room = session.listed->room;
    const RoomPlayer* player = room.State().FindPlayer(kick.playerId);
    // The kicker is the master, so this also stops masters from kicking themselves.
    if (!player || player->isMaster) return;

    if (player->isInactive) {
        // Needs no NoteDeparture: the master who kicks is still active in the room, so it cannot
        // be left empty.
        room.Remove(kick.playerId, _clock.Seconds());
    } else {
        // An active player has a session, because Disconnect departs from the room, which
        // deactivates the player, before it erases the session.
        RoomSession& kicked = *FindSession(player->userId);
        Dismiss(kicked);
        // After Dismiss, because Depart has just given these entries their lapse times. Left in
        // place, they would let the kicked user go on finding the hidden room's master for a
        // while.
        kicked.formerMasters.clear();
    }
}

void RoomHub::Handle(RoomSession& session, const RaiseEvent& event) {
    Charge(session);
    if (session.listed) session.listed->room.RaiseEvent(session.playerId, event);
}

void RoomHub::Handle(RoomSession& session, const OpenLink& open) {
    Charge(session);
    if (!session.listed) return;
    // A reference to the room's own pointer, so the match started below is stored there and the
    // next member to open a link shares it. The start flag is asked for only while there is no
    // match.
    std::shared_ptr<PlacedMatch>& match = session.listed->match;
    if (!match) {
        const Room& room = session.listed->room.State();
        if (!IsFlagSet(room.properties, kStartKey)) return;
        match = _matches.StartMatch(room, _limits);
    }
    // The old line is destroyed before the new one is opened. The assignment alone would open the
    // new one first, and both would exist for a moment.
    session.line.reset();
    session.line = match->OpenLine(session.peer, session.playerId, open.link);
}

void RoomHub::Handle(RoomSession& session, const CloseLink&) {
    session.line.reset();
}

void RoomHub::Handle(RoomSession& session, const LinkMessage& message) {
    // Messages without an open line, such as those that arrive after a CloseLink, are dropped
    // without an answer.
    if (session.line) session.line->ReceiveReliable(message);
}

void RoomHub::NoteChange(const std::string& version, const std::string& name, bool mayChangeRoom) {
    if (ListedRoom* listed = _directory.Find(version, name)) NoteChange(version, *listed, mayChangeRoom);
}

void RoomHub::NoteChange(const std::string& version, ListedRoom& listed, bool mayChangeRoom) {
    // The match is refreshed after every command, but listeners hear only of commands that may
    // change the room.
    RefreshMatch(listed);
    if (mayChangeRoom) roomChanged.Raise(version, listed.room);
}

void RoomHub::RefreshMatch(ListedRoom& listed) {
    if (listed.match) listed.match->Refresh(listed.room.State());
}

const RoomSession* RoomHub::FindSession(const Peer& peer) const {
    const auto found = _sessions.find(peer.Id());
    return found == _sessions.end() ? nullptr : found->second.get();
}

RoomSession& RoomHub::SessionOf(const Peer& peer) const {
    const auto found = _sessions.find(peer.Id());
    RequireWellFormed(found != _sessions.end(), "a room command came without a session");
    return *found->second;
}

// The pointers stay owned by the hub, and each is good only until its session ends.
std::vector<const RoomSession*> RoomHub::Sessions() const {
    std::vector<const RoomSession*> sessions;
    sessions.reserve(_sessions.size());
    for (const auto& [id, session] : _sessions) sessions.push_back(session.get());
    return sessions;
}

bool RoomHub::HoldsRoom(const std::string& version, const std::string& name) const {
    return _directory.Holds(version, name);
}

bool RoomHub::MayBeElsewhere(const Peer& peer, const Enter& request) const {
    const RoomSession* session = FindSession(peer);
    // The first checks are those of TryEnter: a request that it would refuse as already in a room
    // or invalid is not sent elsewhere.
    return session && !session->listed && request.mode != EntryMode::JoinRandom &&
           HostedRoom::Allows(_limits, request) && !HoldsRoom(session->version, request.name);
}

bool RoomHub::FindsNoRandomHere(const Peer& peer, const Enter& request) const {
    const RoomSession* session = FindSession(peer);
    return session && !session->listed && request.mode == EntryMode::JoinRandom &&
           HostedRoom::Allows(_limits, request) && !_directory.FindRandom(session->version, session->user, request);
}

bool RoomHub::IsRefusedAsFull(const Peer& peer, const Enter& request) const {
    const RoomSession* session = FindSession(peer);
    const bool mayCreate = request.mode == EntryMode::Create || request.mode == EntryMode::JoinOrCreate;
    // A name held here rules this out: Create then fails because the room exists, and JoinOrCreate
    // joins it, full server or not.
    return session && !session->listed && mayCreate && IsFull() && HostedRoom::Allows(_limits, request) &&
           !HoldsRoom(session->version, request.name);
}

void RoomHub::Redirect(const Peer& peer, const Enter& request, const ServerEntry& server) {
    RoomSession& session = SessionOf(peer);
    // Charged as Handle would charge the Enter, since this answer takes its place. The session
    // itself stays until the peer disconnects.
    Charge(session);
    session.peer.Send(Notice{Moved{request.mode, request.name, server}});
}

void RoomHub::Refuse(const Peer& peer, const Enter& request, RoomError error) {
    RoomSession& session = SessionOf(peer);
    Charge(session);
    session.peer.Send(Notice{EntryRefused{request.mode, error}});
}

// Null when the user has no session here, which callers must expect for inactive players and for
// friends.
RoomSession* RoomHub::FindSession(const UserId& user) const {
    const auto found = _sessionsByUser.find(user);
    return found == _sessionsByUser.end() ? nullptr : found->second;
}

}  // namespace korvalen::server
