/*
 * Encodes one player's configuration to bytes and back, and reads it from a data node. Serialize
 * fixes the field order for both directions, so a change to it changes the format for every peer.
 */
#include "sim/config/runtime_player.h"

#include "base/data_node.h"
#include "sim/config/encoding.h"

namespace korvalen::sim {

void RuntimePlayer::Serialize(BitStream& stream) {
    stream.Serialize(CarSettings, AISettings, CarID, HatID, StickerID, IsAI, AutoSkipReplay, AutoMovement, DashToBall,
                     PlayerName, TeamId);
}

Bytes RuntimePlayer::ToByteArray(const RuntimePlayer& player) {
    return Encode(player, kMaxEncodedSize);
}

RuntimePlayer RuntimePlayer::FromByteArray(ByteView bytes) {
    return Decode<RuntimePlayer>(bytes);
}

void Read(const DataNode& node, RuntimePlayer& player) {
    node.Get("CarSettings", player.CarSettings);
    node.Get("AISettings", player.AISettings);
    node.Get("CarID", player.CarID.emplace());
    // The text "none" is put in place before the lookup, as the value for a node without this
    // entry.
    node.GetOptional("HatID", player.HatID.emplace("none"));
    node.GetOptional("StickerID", player.StickerID.emplace("none"));
    node.GetOptional("IsAI", player.IsAI);
    node.GetOptional("AutoSkipReplay", player.AutoSkipReplay);
    node.GetOptional("AutoMovement", player.AutoMovement);
    node.GetOptional("DashToBall", player.DashToBall);
    // Starts from the empty text, so a player read from a node has a name that is not null.
    node.GetOptional("PlayerName", player.PlayerName.emplace());
    node.GetOptional("TeamId", player.TeamId);
}

}  // namespace korvalen::sim
