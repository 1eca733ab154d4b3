/*
 * Replays a byte string from libFuzzer against a room bench. Nothing here checks a result, so an
 * input fails only by a crash, a sanitizer's report or a hang. Fuzz seats the peers in one room
 * and match, then cuts the input into steps and hands each to Take, which acts through that user's
 * peer. The bench is local to Fuzz, so every input starts from the same state.
 */
#include <array>

#include "protocol/rooms/flags.h"
#include "server/rooms/room_bench.h"

// Three users, who begin in a running match, send whatever they like: bare datagrams, datagrams that are properly
// sealed, and commands. Each step of the input is a byte for who does what, a byte for a size, and that many bytes.
namespace korvalen::server {
namespace {

using namespace protocol;
using namespace protocol::rooms;

constexpr size_t kUsers = 3;
enum class Step { BareDatagram, DatagramOfChannel, SealedDatagram, Command, LinkMessage, Reconnect, Wait, Count };

void Take(RoomBench& bench, BenchPeer*& peer, const UserId& user, Step step, ByteView bytes) {
    const auto deliver = [&](ByteView datagram) { bench.hub.ReceiveDatagram(peer->RemoteAddress(), datagram); };
    switch (step) {
        case Step::BareDatagram: return deliver(bytes);
        case Step::DatagramOfChannel:
            if (peer->seal) {
                // An empty payload is sealed only for its first four bytes. The input's bytes
                // follow them, so the datagram begins like a real one of this peer's and differs
                // after that.
                Bytes datagram = peer->Seal({});
                datagram.resize(4);
                datagram.insert(datagram.end(), bytes.begin(), bytes.end());
                deliver(datagram);
            }
            return;
        case Step::SealedDatagram:
            if (peer->seal) deliver(peer->Seal(bytes));
            return;
        case Step::Command:
            if (const auto command = TryDecode<Command>(bytes)) peer->Say(*command);
            return;
        case Step::LinkMessage: return peer->Say({LinkMessage{1, {bytes.begin(), bytes.end()}}});
        // `peer` refers to the entry in Fuzz's array, so later steps of this user go through the
        // new connection.
        case Step::Reconnect: peer = &bench.Connect(user); return;
        default: return bench.Pass(static_cast<double>(bytes.size()) / 60);
    }
}

void Fuzz(ByteView input) {
    RoomBench bench;
    std::array<BenchPeer*, kUsers> peers{};
    for (size_t user = 0; user < kUsers; ++user) {
        peers[user] = &bench.Connect(std::to_string(user));
        peers[user]->Enter({EntryMode::JoinOrCreate,
                            "r",
                            {.playerTtlMs = 1000, .emptyRoomTtlMs = 1000, .properties = {{kStartKey, true}}}});
        peers[user]->JoinMatch(kUsers);
    }
    bench.Pass(0);

    while (input.size() >= 2) {
        const size_t user = input[0] % kUsers;
        // Byte 17 is user 17 % 3 = 2 and step 17 / 3 % 7 = 5, a Reconnect. The remainder keeps
        // Count itself from being chosen.
        const auto step = static_cast<Step>(input[0] / kUsers % static_cast<size_t>(Step::Count));
        // A last step that promises more bytes than are left runs with those that are, so subspan
        // stays in range.
        const size_t size = std::min<size_t>(input[1], input.size() - 2);
        Take(bench, peers[user], std::to_string(user), step, input.subspan(2, size));
        input = input.subspan(2 + size);
    }
    bench.Pass(0.5);
}

}  // namespace
}  // namespace korvalen::server

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    korvalen::server::Fuzz({data, size});
    return 0;
}
