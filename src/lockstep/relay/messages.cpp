/*
 * Writes and reads the messages between runners and relay. One SerializeFields per kind serves
 * both directions, so the two cannot drift apart, and its checks run when encoding too.
 * EncodeMessage puts the variant's index in front as the kind; DecodeMessage makes that
 * alternative first and then fills it in. The order of the kinds in each variant is therefore part
 * of the format.
 */
#include "lockstep/relay/messages.h"

#include <stdexcept>

#include "base/bit_stream.h"
#include "lockstep/relay/peer_link.h"
#include "lockstep/relay/tick_packing.h"

namespace korvalen::lockstep {
namespace {

// DecodeMessage turns this exception into an empty result; when encoding, it reaches the caller.
void Require(bool isValid) {
    if (!isValid) throw std::out_of_range("Malformed lock-step message");
}

template <class T>
void SerializeOptional(BitStream& stream, std::optional<T>& value) {
    bool isPresent = value.has_value();
    stream.Serialize(isPresent);
    if (!isPresent) return;
    // When reading, the value does not exist yet and needs a place to be read into.
    if (!value) value.emplace();
    stream.Serialize(*value);
}

template <class T>
void SerializeCount(BitStream& stream, std::vector<T>& list, size_t maxCount) {
    auto count = static_cast<uint8_t>(list.size());
    stream.Serialize(count);
    // The limit is checked before the list grows. When writing, the resize below changes nothing.
    Require(count <= maxCount);
    list.resize(count);
}

// A press is nearly always recent, and then its age takes less room than its tick.
void SerializePress(BitStream& stream, Press& press, int32_t newestTick) {
    // With newestTick 1000, a press at 990 goes as age 10; one at 700 is 300 ticks old, too much
    // for a byte, and goes as a tick. When reading, the flag computed here is overwritten by the
    // one in the stream.
    bool isRecent = newestTick - press.tick <= UINT8_MAX;
    stream.Serialize(isRecent, press.buttons);
    if (isRecent) {
        auto age = static_cast<uint8_t>(newestTick - press.tick);
        stream.Serialize(age);
        press.tick = newestTick - age;
    } else {
        SerializeTick(stream, press.tick);
    }
    // An age can reach back past the first tick: age 5 at newestTick 3 gives -2.
    Require(press.tick > 0 && press.tick <= newestTick);
}

void SerializeFields(BitStream& stream, JoinRequest& request) {
    stream.Serialize(request.seatCount, request.heldButtons);
    Require(request.seatCount >= 1 && request.seatCount <= kMaxSeats);
}

void SerializeFields(BitStream&, LeaveRequest&) {}

void SerializeFields(BitStream& stream, PlayerDataRequest& request) {
    stream.Serialize(request.data);
    Require(request.data.size() <= kMaxPlayerDataSize);
}

void SerializeFields(BitStream& stream, ChecksumReport& report) {
    SerializeTick(stream, report.tick);
    stream.Serialize(report.checksum);
}

void SerializeFields(BitStream& stream, InputReport& report) {
    stream.Serialize(report.sentAtMs, report.missingTicks);
    SerializeTick(stream, report.receivedThrough);
    SerializeTick(stream, report.newestTick);

    SerializeCount(stream, report.inputs, InputReport::kMaxInputs);
    // The inputs are of consecutive ticks going back from newestTick, so this keeps the oldest at
    // tick 1 or later: newestTick 3 allows three.
    Require(report.inputs.size() <= static_cast<size_t>(report.newestTick));
    // Each input is serialized relative to the next newer one, and the first relative to neutral
    // controls. Both sides must go through the list in the same order.
    Controls neighbour;
    for (Controls& input : report.inputs) {
        SerializeControls(stream, input, neighbour);
        neighbour = input;
    }

    SerializeCount(stream, report.presses, InputReport::kMaxPresses);
    for (Press& press : report.presses) SerializePress(stream, press, report.newestTick);
}

void SerializeFields(BitStream& stream, Welcome& welcome) {
    stream.Serialize(welcome.seat);
    Require(welcome.seat < kMaxSeats);
    SerializeTick(stream, welcome.tick);
}

void SerializeFields(BitStream& stream, Refusal& refusal) {
    stream.Serialize(refusal.reason);
    Require(refusal.reason <= Refusal::Reason::HistoryGone);
}

void SerializeFields(BitStream& stream, PlayerDataNotice& notice) {
    SerializeTick(stream, notice.tick);
    stream.Serialize(notice.seat, notice.data);
    Require(notice.seat < kMaxSeats);
    // The actor number at the end takes four bytes, so the size is from 4 to 8196.
    Require(notice.data.size() >= sizeof(int32_t) && notice.data.size() <= kMaxPlayerDataSize + sizeof(int32_t));
}

void SerializeFields(BitStream& stream, DesyncNotice& notice) {
    SerializeTick(stream, notice.tick);
    // Every seat has its presence flag, so no count is needed.
    for (std::optional<uint64_t>& checksum : notice.checksums) SerializeOptional(stream, checksum);
}

void SerializeFields(BitStream& stream, TickUpdate& update) {
    SerializeOptional(stream, update.arrivalOffsetMs);
    SerializeOptional(stream, update.newestPressTick);
    stream.Serialize(update.packedTicks);
}

template <class Message>
Bytes EncodeMessage(Message& message) {
    std::array<uint8_t, kMaxReliableSize> buffer;
    BitStream stream = BitStream::Writing(buffer);
    stream.WriteBits(message.index(), 8);
    std::visit([&](auto& fields) { SerializeFields(stream, fields); }, message);
    return stream.ToBytes();
}

// Makes the message hold the alternative with this index, which is known only at run time. The
// fold counts through the kinds and emplaces the one that matches: for kind 2, the third.
template <class... Kinds>
void BecomeKind(std::variant<Kinds...>& message, size_t kind) {
    Require(kind < sizeof...(Kinds));
    size_t index = 0;
    ((index++ == kind ? void(message.template emplace<Kinds>()) : void()), ...);
}

template <class Message>
std::optional<Message> DecodeMessage(ByteView bytes) try {
    BitStream stream = BitStream::Reading(bytes);
    Message message;
    BecomeKind(message, static_cast<size_t>(stream.ReadBits(8)));
    std::visit([&](auto& fields) { SerializeFields(stream, fields); }, message);
    // Up to seven bits may be left over from filling the last byte. A whole spare byte means that
    // the message is malformed.
    Require(stream.BitsLeft() < 8);
    return message;
} catch (const std::out_of_range&) {
    return std::nullopt;
}

}  // namespace

// Taken by value because the shared serializers need fields that they can modify.
Bytes Encode(PeerMessage message) {
    return EncodeMessage(message);
}

Bytes Encode(RelayMessage message) {
    return EncodeMessage(message);
}

std::optional<PeerMessage> DecodePeerMessage(ByteView bytes) {
    return DecodeMessage<PeerMessage>(bytes);
}

std::optional<RelayMessage> DecodeRelayMessage(ByteView bytes) {
    return DecodeMessage<RelayMessage>(bytes);
}

Bytes WithActorNumber(Bytes playerData, int32_t actor) {
    playerData.resize(playerData.size() + sizeof actor);
    // The player's own bytes stay in front; just the four added ones are written.
    BitStream::Writing(std::span(playerData).last(sizeof actor)).Serialize(actor);
    return playerData;
}

}  // namespace korvalen::lockstep
