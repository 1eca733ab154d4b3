/*
 * Keeps two maps in step: the user logged in on each connection, and the connections on which each
 * user is online. LogIn must come before GoOnline, and a closing peer is logged out, which also
 * drops the pointer that Deliver would send through.
 */
#include "server/accounts/sessions.h"

namespace korvalen::server {

Sessions::Sessions(Router& router) {
    router.peerClosed.Subscribe(_lifetime, [this](const Peer& peer) { LogOut(peer); });
}

void Sessions::LogIn(const Peer& peer, User user) {
    // Also takes the earlier user offline, and clears the entry, which emplace would otherwise
    // leave unchanged.
    LogOut(peer);
    _users.emplace(peer.Id(), std::move(user));
}

void Sessions::LogOut(const Peer& peer) {
    if (!_users.contains(peer.Id())) return;
    // Must precede the erase, since GoOffline reads the user from _users.
    GoOffline(peer);
    _users.erase(peer.Id());
}

const User& Sessions::UserOf(const Peer& peer, Realm realm) const {
    const auto session = _users.find(peer.Id());
    RefuseUnless(session != _users.end() && session->second.realm == realm, protocol::Failure::kNotAllowed,
                 "Not logged in");
    return session->second;
}

void Sessions::GoOnline(Peer& peer) {
    _online[_users.at(peer.Id()).id][peer.Id()] = &peer;
}

void Sessions::GoOffline(const Peer& peer) {
    const protocol::UserId& user = _users.at(peer.Id()).id;
    const auto peers = _online.find(user);
    if (peers == _online.end()) return;
    peers->second.erase(peer.Id());
    if (!peers->second.empty()) return;
    _online.erase(peers);
    // The reference points into _users, so it outlives the entry just erased from _online.
    wentOffline.Raise(user);
}

std::set<protocol::UserId> Sessions::OnlineUsers() const {
    std::set<protocol::UserId> users;
    for (const auto& [user, peers] : _online) users.insert(users.end(), user);
    return users;
}

void Sessions::Deliver(const Letter& letter) {
    const auto peers = _online.find(letter.receiver);
    if (peers == _online.end()) return;
    for (const auto& [id, peer] : peers->second) peer->SendFrame(letter.frame);
}

}  // namespace korvalen::server
