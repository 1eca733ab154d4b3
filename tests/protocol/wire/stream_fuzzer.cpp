#include <algorithm>
#include <cstdlib>

#include "protocol/backend/event_backend_messages.h"
#include "protocol/backend/player_changes.h"
#include "protocol/remote_config_messages.h"

// The input is a stream, which arrives in pieces as long as its first byte says. Each frame in it is taken for the
// message of its type, as the server does, and for that message's reply, as the game does.
namespace korvalen::protocol {
namespace {

template <class Body>
void RequireRoundTrip(ByteView bytes) {
    const std::optional<Body> body = TryDecode<Body>(bytes);
    if (!body) return;
    const Bytes encoded = Encode(*body);
    if (Encode(Decode<Body>(encoded)) != encoded) std::abort();
}

template <class Message>
void DecodeIfOfType(const Frame& frame) {
    if (frame.type != Message::kType) return;
    RequireRoundTrip<Message>(frame.body);
    if constexpr (requires { typename Message::Reply; }) RequireRoundTrip<typename Message::Reply>(frame.body);
}

template <class... Messages>
void DecodeAsOneOf(const Frame& frame) {
    (DecodeIfOfType<Messages>(frame), ...);
}

void Take(const Frame& frame, PlayerObject& player) {
    DecodeAsOneOf<Failure, FetchRemoteConfig, ServiceMessage, LogIn, JoinServiceRoom, VisitServiceRoom, ChangePlayer,
                  ChangeFriendship, LoadPlayers, LoadLeaderboard, LoadByDisplayName, SyncSocialRecord, ScriptMessage,
                  LogInDevice, LoadAccountDetails, ChangeAccountName, LogEvent, LoadRanking, LoadOwnRank>(frame);
    if (frame.type != ServiceMessage::kType) return;
    const auto change = Decode<ServiceMessage>(frame.body);
    ApplyChange(player, change);
    AnswerTo(change, player);
    if (player.totalPoint < 0 || player.totalCoin.value_or(0) < 0) std::abort();
}

void Feed(ByteView stream) {
    if (stream.empty()) return;
    const size_t piece = stream.front() + 1u;
    FrameReader reader(kLargestFrameToServer);
    PlayerObject player;
    try {
        for (size_t start = 1; start < stream.size(); start += piece) {
            reader.Append(stream.subspan(start, std::min(piece, stream.size() - start)));
            while (const std::optional<Frame> frame = reader.Next()) Take(*frame, player);
        }
    } catch (const MalformedMessage&) {
        // The connection would be closed here.
    }
}

}  // namespace
}  // namespace korvalen::protocol

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    korvalen::protocol::Feed({data, size});
    return 0;
}
