#include "server/rooms/room_registry.h"

#include <fmt/core.h>

#include "protocol/wire/codec.h"
#include "server/social/invitations.h"

namespace korvalen::server {

using namespace protocol;
using namespace protocol::rooms;

namespace {

// Also how long the rows of a crashed server, or a write that failed, may mislead.
constexpr double kRenewSeconds = 30;

// An honest client sends nothing but pings while it waits for a room.
constexpr size_t kMostWaitingCommands = 16;

// Terms longer than a game's own are matched at their server alone.
constexpr size_t kMostTermsSize = 1024;

RoomUser PlaceOf(const RoomSession& session) {
    return {session.version, session.listed ? session.listed->room.State().name : ""};
}

std::optional<RoomOffer> OfferOf(const HostedRoom& hosted) {
    const Room& room = hosted.State();
    if (!room.settings.isVisible || !room.settings.isOpen || !hosted.HasActiveMembers()) return std::nullopt;
    if (hosted.FreePlaces() <= 0) return std::nullopt;
    Properties listed;
    for (const std::string& key : room.settings.lobbyProperties) {
        if (const auto found = room.properties.find(key); found != room.properties.end()) listed.insert(*found);
    }
    Bytes terms = Encode(listed);
    if (terms.size() > kMostTermsSize) return std::nullopt;
    return RoomOffer{room.settings.maxPlayers, hosted.FreePlaces(), std::move(terms)};
}

}  // namespace

RoomRegistry::RoomRegistry(RoomHub& hub, Storage& storage, Heartbeat& heartbeat, EventLoop& loop, std::string serverId)
    : _hub(hub),
      _storage(storage),
      _heartbeat(heartbeat),
      _serverId(std::move(serverId)),
      _placing(std::bind_front(&RoomRegistry::WritePlace, this)),
      _offering(std::bind_front(&RoomRegistry::WriteOffer, this)),
      _fullness(std::bind_front(&RoomRegistry::WriteFullness, this)),
      _timer(loop) {
    _hub.userPlaced.Subscribe(_lifetime,
                              [this](const RoomSession& session) { _placing.Set(session.user, PlaceOf(session)); });
    _hub.userGone.Subscribe(_lifetime, [this](const UserId& user) { _placing.Set(user, std::nullopt); });
    _hub.roomChanged.Subscribe(_lifetime, [this](const std::string& version, const HostedRoom& room) {
        Offer({version, room.State().name}, OfferOf(room));
    });
    _hub.roomClosed.Subscribe(_lifetime, [this](const std::string& version, const std::string& name) {
        // Its release withdraws the offer, unless a write of the offer is still on its way.
        _offered.erase({version, name});
        if (_offering.IsWriting({version, name})) _offering.Set({version, name}, std::nullopt);
        if (!_claiming.contains({version, name})) Release({version, name});
    });
    _hub.fullnessChanged.Subscribe(_lifetime, [this](bool isFull) { _fullness.Set(_serverId, isFull); });
    // A restarted server holds nothing, whatever its last run left; but while the heartbeat is unsure that the
    // server's id is its own, the rows under it may be another process's.
    heartbeat.beaten.Subscribe(_lifetime, [this] {
        if (!std::exchange(_isRenewing, true)) Renew();
        if (!_hasOffered && HasNeighbours()) PublishOffers();
    });
    if (heartbeat.IsSure()) {
        _isRenewing = true;
        Renew();
    }
}

void RoomRegistry::Receive(Peer& peer, const Command& command) {
    const auto found = _waiting.find(peer.Id());
    if (found == _waiting.end()) return Dispatch(peer, command);
    // So that a slow database is not taken for a dead connection.
    if (std::holds_alternative<Ping>(command.body)) return _hub.Receive(peer, command);
    RequireWellFormed(found->second.commands.size() < kMostWaitingCommands, "it sends too much while it waits");
    found->second.commands.push_back(command);
}

void RoomRegistry::Disconnect(const Peer& peer) {
    _waiting.erase(peer.Id());
    _hub.Disconnect(peer);
}

void RoomRegistry::Dispatch(Peer& peer, const Command& command) {
    if (const auto* enter = std::get_if<Enter>(&command.body); enter && MayMakeElsewhere(peer, *enter)) {
        return LookUpServerWithRoom(peer, *enter);
    }
    if (const auto* enter = std::get_if<Enter>(&command.body); enter && _hub.MayBeElsewhere(peer, *enter)) {
        return LookUpRoom(peer, *enter);
    }
    if (const auto* enter = std::get_if<Enter>(&command.body); enter && MayLookElsewhere(peer, *enter)) {
        return LookUpRandom(peer, *enter);
    }
    if (const auto* find = std::get_if<FindFriends>(&command.body); find && _hub.FindSession(peer)) {
        return LookUpFriends(peer, *find);
    }
    _hub.Receive(peer, command);
}

void RoomRegistry::LookUpRoom(Peer& peer, const Enter& request) {
    if (!_storage.HasRoomFor(peer.Id())) return _hub.Refuse(peer, request, RoomError::ServerFull);
    const RoomName room{_hub.FindSession(peer)->version, request.name};
    const bool mayCreate = request.mode == EntryMode::Create || request.mode == EntryMode::JoinOrCreate;
    if (mayCreate) ++_claiming[room];
    _waiting.emplace(peer.Id(), Waiting{&peer, {}});

    const PeerId id = peer.Id();
    _storage.Run(
        id, mayCreate ? Storage::Access::Write : Storage::Access::Read,
        [server = _serverId, room, mayCreate](Transaction& transaction) {
            return mayCreate ? ClaimRoom(transaction, server, room) : FindRoomElsewhere(transaction, server, room);
        },
        std::function<void(const std::optional<ServerEntry>&)>(
            _lifetime.Guard([this, id, request, room, mayCreate](const std::optional<ServerEntry>& holder) {
                Settle(id, request, holder);
                if (mayCreate) EndClaim(room);
                Resume(id);
            })),
        _lifetime.Guard([this, id, request, room, mayCreate](const Failure&) {
            RefuseForNow(id, request);
            if (mayCreate) EndClaim(room);
            Resume(id);
        }));
}

bool RoomRegistry::MayLookElsewhere(const Peer& peer, const Enter& request) const {
    return _hub.FindsNoRandomHere(peer, request) && HasNeighbours() && _storage.HasRoomFor(peer.Id());
}

// A random join that finds no room here asks the database for another server's. When the database cannot say, or
// names none, the hub answers as it would without other servers, and the game makes a room here.
void RoomRegistry::LookUpRandom(Peer& peer, const Enter& request) {
    const RoomWish wish{Encode(request.filter.expectedProperties), request.filter.expectedMaxPlayers,
                        1 + static_cast<int32_t>(request.expectedUsers.size())};
    if (wish.terms.size() > kMostTermsSize) return _hub.Receive(peer, {request});
    _waiting.emplace(peer.Id(), Waiting{&peer, {}});

    const PeerId id = peer.Id();
    const auto answer = [this, id, request](const std::optional<OfferedRoom>& offered) {
        Guarded(WaitingPeer(id), [&](Peer& asker) {
            // A room that opened here meanwhile is nearer.
            if (offered && _hub.FindsNoRandomHere(asker, request))
                return _hub.Redirect(asker, request, offered->server);
            _hub.Receive(asker, {request});
        });
        Resume(id);
    };
    // An answer that is out of date costs a move at most, for the room's server judges the join again.
    _storage.Run(
        id, Storage::Access::Independent,
        [server = _serverId, region = _hub.ServedRegion(), version = _hub.FindSession(peer)->version,
         wish](Transaction& transaction) { return FindOfferedRoom(transaction, server, region, version, wish); },
        std::function<void(const std::optional<OfferedRoom>&)>(_lifetime.Guard(answer)),
        _lifetime.Guard([answer](const Failure&) { answer(std::nullopt); }));
}

bool RoomRegistry::MayMakeElsewhere(const Peer& peer, const Enter& request) const {
    return _hub.IsRefusedAsFull(peer, request) && HasNeighbours() && _storage.HasRoomFor(peer.Id());
}

// A name that another server holds is that server's room, as for any Enter; otherwise the other server is asked the
// same Enter, and claims the name there. One that has become full since it last said gives the full answer itself.
void RoomRegistry::LookUpServerWithRoom(Peer& peer, const Enter& request) {
    struct Found {
        std::optional<ServerEntry> holder;
        std::optional<ServerEntry> withRoom;
    };
    _waiting.emplace(peer.Id(), Waiting{&peer, {}});
    const PeerId id = peer.Id();
    const auto answer = [this, id, request](const Found& found) {
        // A server that has room again takes the Enter as though it came now.
        if (const auto waiting = _waiting.find(id); waiting != _waiting.end() && !_hub.IsFull()) {
            waiting->second.commands.push_front({request});
        } else if (found.holder) {
            Settle(id, request, found.holder);
        } else {
            Guarded(WaitingPeer(id), [&](Peer& asker) {
                found.withRoom ? _hub.Redirect(asker, request, *found.withRoom)
                               : _hub.Refuse(asker, request, RoomError::ServerFull);
            });
        }
        Resume(id);
    };
    _storage.Run(
        id, Storage::Access::Read,
        [server = _serverId, region = _hub.ServedRegion(),
         room = RoomName{_hub.FindSession(peer)->version, request.name}](Transaction& transaction) {
            Found found{FindRoomElsewhere(transaction, server, room), std::nullopt};
            if (!found.holder) found.withRoom = FindServerWithRoom(transaction, server, region);
            return found;
        },
        std::function<void(const Found&)>(_lifetime.Guard(answer)),
        _lifetime.Guard([answer](const Failure&) { answer({}); }));
}

void RoomRegistry::Settle(PeerId id, const Enter& request, const std::optional<ServerEntry>& holder) {
    Guarded(WaitingPeer(id), [&](Peer& peer) {
        if (!holder) return _hub.Receive(peer, {request});
        if (request.mode == EntryMode::Create) return _hub.Refuse(peer, request, RoomError::RoomAlreadyExists);
        _hub.Redirect(peer, request, *holder);
    });
}

// The database could not say, and a player who tries again may find it back.
void RoomRegistry::RefuseForNow(PeerId id, const Enter& request) {
    Guarded(WaitingPeer(id), [&](Peer& peer) { _hub.Refuse(peer, request, RoomError::ServerFull); });
}

// A claim that made no room is given up, unless another is on its way.
void RoomRegistry::EndClaim(const RoomName& room) {
    const auto found = _claiming.find(room);
    if (--found->second > 0) return;
    _claiming.erase(found);
    if (!_hub.HoldsRoom(room.version, room.name)) Release(room);
}

// Whom the user knows is asked of the database, and so are the rooms of those among them and of the masters whom the
// user follows that are at other servers. A user in a room goes on meanwhile, and the answer follows when it comes.
void RoomRegistry::LookUpFriends(Peer& peer, const FindFriends& request) {
    _hub.Charge(peer);
    const RoomSession& session = *_hub.FindSession(peer);
    std::set<UserId> others(request.userIds.begin(), request.userIds.end());
    others.erase(session.user);
    if (others.empty() || !_storage.HasRoomFor(peer.Id())) {
        return peer.Send(rooms::Notice{_hub.LocateFriends(peer, request, {})});
    }
    const bool waits = !session.listed;
    if (waits) _waiting.emplace(peer.Id(), Waiting{&peer, {}});

    struct Known {
        std::set<UserId> users;
        std::map<UserId, std::string> roomsElsewhere;
    };
    const PeerId id = peer.Id();
    const auto answer = [this, id, waits, asker = peer.weak_from_this(), request](const Known& known) {
        const std::shared_ptr<Peer> alive = asker.lock();
        Guarded(alive && _hub.FindSession(*alive) ? alive.get() : nullptr, [&](Peer& found) {
            FriendsFound answered = _hub.LocateFriends(found, request, known.users);
            for (FriendLocation& location : answered.friends) {
                const auto room = known.roomsElsewhere.find(location.userId);
                if (location.isOnline || room == known.roomsElsewhere.end()) continue;
                location.isOnline = true;
                location.room = room->second;
            }
            found.Send(rooms::Notice{std::move(answered)});
        });
        if (waits) Resume(id);
    };
    _storage.Run(
        id, Storage::Access::Read,
        [server = _serverId, user = session.user, version = session.version, others,
         followed = _hub.FollowedMasters(peer, request)](Transaction& transaction) {
            Known known{FindFriendsAmong(transaction, user, others), {}};
            std::set<UserId> located = known.users;
            located.insert(followed.begin(), followed.end());
            known.roomsElsewhere = FindRoomUsersElsewhere(transaction, server, located, version);
            return known;
        },
        std::function<void(const Known&)>(_lifetime.Guard(answer)),
        _lifetime.Guard([answer](const Failure&) { answer({}); }));
}

void RoomRegistry::Resume(PeerId id) {
    const auto found = _waiting.find(id);
    if (found == _waiting.end()) return;
    Peer* peer = found->second.peer;
    std::deque<Command> commands = std::move(found->second.commands);
    _waiting.erase(found);
    Guarded(peer, [&](Peer& asker) {
        while (!commands.empty() && !_waiting.contains(id)) {
            const Command command = std::move(commands.front());
            commands.pop_front();
            Dispatch(asker, command);
        }
    });
    if (const auto again = _waiting.find(id); again != _waiting.end()) {
        std::ranges::move(commands, std::back_inserter(again->second.commands));
    }
}

Peer* RoomRegistry::WaitingPeer(PeerId id) const {
    const auto found = _waiting.find(id);
    return found != _waiting.end() ? found->second.peer : nullptr;
}

void RoomRegistry::Guarded(Peer* peer, const std::function<void(Peer&)>& work) {
    if (!peer) return;
    try {
        work(*peer);
    } catch (const std::exception& error) {
        _waiting.erase(peer->Id());
        peer->Close(fmt::format("A room command could not be handled: {}", error.what()));
    }
}

void RoomRegistry::WritePlace(const UserId& user, const std::optional<RoomUser>& place,
                              const std::function<void()>& onEnd) {
    Record(
        [server = _serverId, user, place](Transaction& transaction) {
            place ? PlaceRoomUser(transaction, server, user, *place) : RemoveRoomUser(transaction, server, user);
        },
        onEnd);
}

// A failure is left to the next renewal.
void RoomRegistry::Record(std::function<void(Transaction&)> work, const std::function<void()>& onEnd,
                          Storage::Access access) {
    _storage.Submit(Worker::kNoPeer, access, std::move(work), onEnd, [onEnd](const Failure&) { onEnd(); });
}

void RoomRegistry::Release(const RoomName& room) {
    Record([server = _serverId, room](Transaction& transaction) { ReleaseRoom(transaction, server, room); });
}

bool RoomRegistry::HasNeighbours() const {
    const std::vector<ServerEntry> servers = _heartbeat.ServersUp();
    return std::ranges::count(servers, _hub.ServedRegion(), &ServerEntry::region) > 1;
}

// An offer that no other server would read is kept for when one comes.
void RoomRegistry::Offer(const RoomName& room, std::optional<RoomOffer> offer) {
    const auto offered = _offered.find(room);
    if (offer ? offered != _offered.end() && offered->second == *offer : offered == _offered.end()) return;
    if (offer) {
        _offered.insert_or_assign(room, *offer);
    } else {
        _offered.erase(offered);
    }
    if (_hasOffered || HasNeighbours()) WriteOfferSoon(room, std::move(offer));
}

void RoomRegistry::PublishOffers() {
    for (const auto& [room, offer] : _offered) WriteOfferSoon(room, offer);
}

void RoomRegistry::WriteOfferSoon(const RoomName& room, std::optional<RoomOffer> offer) {
    _hasOffered = true;
    _offering.Set(room, std::move(offer));
}

void RoomRegistry::WriteOffer(const RoomName& room, const std::optional<RoomOffer>& offer,
                              const std::function<void()>& onEnd) {
    // No other server writes the row, and those that read it take it only as a hint.
    Record([server = _serverId, room, offer](Transaction& transaction) { OfferRoom(transaction, server, room, offer); },
           onEnd, Storage::Access::Independent);
}

void RoomRegistry::WriteFullness(const std::string& server, const std::optional<bool>& isFull,
                                 const std::function<void()>& onEnd) {
    // The other servers take it only as a hint, and the server that they send a game to judges for itself.
    Record([server,
            isFull = isFull.value_or(false)](Transaction& transaction) { MarkServerFull(transaction, server, isFull); },
           onEnd, Storage::Access::Independent);
}

void RoomRegistry::Renew() {
    RoomHoldings holdings;
    for (auto& [version, name] : _hub.RoomNames()) holdings.rooms.insert({std::move(version), std::move(name)});
    for (const auto& [room, claims] : _claiming) holdings.rooms.insert(room);
    for (const RoomSession* session : _hub.Sessions()) holdings.users[session->user] = PlaceOf(*session);
    if (_hasOffered) holdings.offers = _offered;

    // Also when the last write of it failed.
    _fullness.Set(_serverId, _hub.IsFull());
    const auto next = _lifetime.Guard([this](const auto&...) { _timer.Start(kRenewSeconds, [this] { Renew(); }); });
    _storage.Submit(
        Worker::kNoPeer, Storage::Access::Write,
        [server = _serverId, holdings = std::move(holdings)](Transaction& transaction) {
            RenewRoomTables(transaction, server, holdings);
        },
        next, next);
}

}  // namespace korvalen::server
