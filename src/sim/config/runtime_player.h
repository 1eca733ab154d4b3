#pragma once

#include <optional>
#include <string>

#include "base/bytes.h"
#include "sim/settings/asset_links.h"

namespace korvalen::sim {

// One player's configuration. It travels as a property of the room and, once the match runs, as player data.
// A text may be null, which is encoded differently from the empty text.
struct RuntimePlayer {
    static constexpr size_t kMaxEncodedSize = 8192;

    CarSettingsLink CarSettings;
    AISettingsLink AISettings;  // a person needs one too: for the drive home after a goal, and while cut off
    std::optional<std::string> CarID;
    std::optional<std::string> HatID;      // "none" for none
    std::optional<std::string> StickerID;  // "none" for none
    bool IsAI = false;
    bool AutoSkipReplay = false;
    bool AutoMovement = false;  // the car chases the ball while the stick is released
    bool DashToBall = false;    // a dash aims at the ball
    std::optional<std::string> PlayerName;
    int32_t TeamId = 0;  // the level's team that the player would like to join

    friend bool operator==(const RuntimePlayer&, const RuntimePlayer&) = default;

    void Serialize(BitStream& stream);

    // Both throw std::out_of_range: for a player that is too large, and for bytes that end early.
    static Bytes ToByteArray(const RuntimePlayer& player);
    static RuntimePlayer FromByteArray(ByteView bytes);
};

void Read(const DataNode& node, RuntimePlayer& player);

}  // namespace korvalen::sim
