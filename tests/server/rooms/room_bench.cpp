/*
 * Stands in for the network around a room hub: peers hand it commands as objects, and the frames
 * it sends back are decoded into notices. The hub takes a command within Say, so a test can read
 * the answer on the next line, while whatever depends on time needs Pass.
 */
#include "server/rooms/room_bench.h"

#include "lockstep/relay/messages.h"

namespace korvalen::server {

using namespace protocol;
using namespace protocol::rooms;

void BenchPeer::SendFrame(ByteView frame) {
    FrameReader reader(kLargestFrameToClient);
    reader.Append(frame);
    notices.push_back(Decode<Notice>(reader.Next().value().body));
    // Each newly opened link replaces the seal, and Seal throws until there has been one.
    if (const auto* opened = std::get_if<LinkOpened>(&notices.back().body)) {
        seal.emplace(opened->channel, DatagramSeal::End::Client);
    }
}

void BenchPeer::Say(const Command& command) {
    try {
        if (!isClosed) _hub.Receive(*this, command);
    } catch (const MalformedMessage&) {
        Drop();
    }
}

void BenchPeer::Drop() {
    isClosed = true;
    _hub.Disconnect(*this);
}

// Old notices go first, or an Entered from an earlier room would pass for success. A refusal must
// be the first notice, otherwise this throws.
std::optional<RoomError> BenchPeer::Enter(const rooms::Enter& request) {
    notices.clear();
    Say({request});
    if (Last<Entered>()) return std::nullopt;
    return std::get<EntryRefused>(notices.at(0).body).error;
}

void BenchPeer::JoinMatch(int seatCount) {
    Say({OpenLink{1}});
    Say({LinkMessage{1, lockstep::Encode(lockstep::JoinRequest{static_cast<uint8_t>(seatCount)})}});
}

Bytes BenchPeer::Seal(ByteView payload) {
    const ByteView datagram = seal.value().Seal(payload);
    return {datagram.begin(), datagram.end()};
}

// The callback keeps a pointer to this bench, which therefore has to stay where it was built.
RoomBench::RoomBench(RoomLimits limits)
    : hub(
          Region::Us, tickets, clock,
          [this](const Address& to, ByteView bytes) {
              sentDatagrams.emplace_back(to, Bytes(bytes.begin(), bytes.end()));
              if (onDatagram) onDatagram(Address(to));
          },
          limits) {}

BenchPeer& RoomBench::Accept() {
    // Ids count from 1, and the list keeps earlier peers in place, so references to them stay
    // valid.
    return peers.emplace_back(hub, peers.size() + 1);
}

BenchPeer& RoomBench::Connect(const UserId& user, const std::string& version) {
    BenchPeer& peer = Accept();
    peer.Say({Hello{tickets.Issue(user), version}});
    return peer;
}

void RoomBench::Pass(double seconds) {
    clock.Advance(seconds);
    hub.Advance();
}

}  // namespace korvalen::server
