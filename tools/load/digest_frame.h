#pragma once

#include "lockstep/runner/frame_base.h"
#include "protocol/wire/codec.h"

namespace korvalen::load {

// A game whose whole state is a hash of its inputs. It costs nothing to run, and still shows a desync if two players
// are ever told different ticks.
class DigestFrame final : public lockstep::FrameBase {
public:
    std::unique_ptr<FrameBase> Clone() const override { return std::make_unique<DigestFrame>(*this); }
    void CopyFrom(const FrameBase& other) override { *this = static_cast<const DigestFrame&>(other); }

    void Start() override {}
    void Simulate(const lockstep::TickInputs& inputs) override {
        for (const lockstep::SeatInput& seat : inputs.seats) Mix(seat.bytes);
        for (const ByteView data : inputs.playerData) Mix(data);
    }

    size_t EventCount() const override { return 0; }
    lockstep::EventKey EventKeyAt(size_t) const override { return {}; }
    void Reset() override {}

    Bytes Serialize() const override { return protocol::Encode(_digest); }
    void Deserialize(ByteView bytes) override { _digest = protocol::Decode<uint64_t>(bytes); }
    uint64_t CalculateChecksum() const override { return _digest; }
    std::string DumpFrame() const override { return std::to_string(_digest); }

private:
    void Mix(ByteView bytes) { _digest = _digest * 31 + std::hash<std::string_view>{}(AsText(bytes)); }

    uint64_t _digest = 0;
};

}  // namespace korvalen::load
