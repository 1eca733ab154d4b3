/*
 * Turns a match configuration into bytes and back, and fills one from a data node. Serialize runs
 * in both directions, so the order of its calls is the wire format. The two byte array functions
 * wrap it and apply the size limit. Each bot player inside goes through RuntimePlayer's own
 * encoding, nested as a byte array.
 */
#include "sim/config/runtime_config.h"

#include "sim/config/encoding.h"

namespace korvalen::sim {
namespace {

constexpr size_t kColorBits = 128;
constexpr size_t kByteArrayHeaderBits = 17;

// Each player is a byte array of its own, so that its encoding starts on a byte.
void SerializeEmbedded(BitStream& stream, RuntimePlayer& player) {
    // While reading, the array starts empty and the stream fills it, and only then can the player
    // be decoded. While writing, the player must be encoded first. Its own limit is 8192 bytes,
    // but the whole configuration still has to fit into 1024.
    Bytes bytes = stream.IsReading() ? Bytes() : RuntimePlayer::ToByteArray(player);
    stream.Serialize(bytes);
    if (stream.IsReading()) player = RuntimePlayer::FromByteArray(bytes);
}

}  // namespace

Color RuntimeConfig::GetTeamColor(int index) const {
    // The size is compared as a signed number. With two colours, both -1 and 2 give opaque black.
    if (index < 0 || index >= std::ssize(TeamColors)) return {0, 0, 0, 1};
    return TeamColors[index];
}

Vector3 RuntimeConfig::GetTeamColorFPV3(int index) const {
    const Color color = GetTeamColor(index);
    // Alpha is dropped.
    return {Fixed::FromDouble(color.R), Fixed::FromDouble(color.G), Fixed::FromDouble(color.B)};
}

void RuntimeConfig::Serialize(BitStream& stream) {
    stream.Serialize(Seed, Map, SimulationConfig, RecordingFlags);
    stream.Serialize(GameSettings, GameplaySettings, LevelSettings, BallSettings, BallID, GroundColor);

    // The length goes ahead of the elements, so that a reader can size the vector before the loop
    // fills it.
    TeamColors.resize(stream.SerializeLength(TeamColors.size(), kColorBits));
    for (Color& color : TeamColors) stream.Serialize(color);

    AIConfigs.resize(stream.SerializeLength(AIConfigs.size(), kByteArrayHeaderBits));
    for (RuntimePlayer& player : AIConfigs) SerializeEmbedded(stream, player);

    stream.Serialize(NitroFeatureEnabled);
}

Bytes RuntimeConfig::ToByteArray(const RuntimeConfig& config) {
    return Encode(config, kMaxEncodedSize);
}

RuntimeConfig RuntimeConfig::FromByteArray(ByteView bytes) {
    // Anything past the limit is cut off before decoding, so a record that needs those bytes ends
    // early and throws.
    return Decode<RuntimeConfig>(bytes.first(std::min(bytes.size(), kMaxEncodedSize)));
}

// Seed is not taken from the node and keeps the value it had.
void Read(const DataNode& node, RuntimeConfig& config) {
    node.Get("GameSettings", config.GameSettings);
    node.Get("GameplaySettings", config.GameplaySettings);
    node.Get("LevelSettings", config.LevelSettings);
    node.Get("BallSettings", config.BallSettings);
    // The optional must hold a string before there is anything to read into, so BallID is not null
    // afterwards.
    node.Get("BallID", config.BallID.emplace());
    node.Get("GroundColor", config.GroundColor);
    node.Get("TeamColors", config.TeamColors);
    node.Get("AIConfigs", config.AIConfigs);
    node.Get("NitroFeatureEnabled", config.NitroFeatureEnabled);
    node.Get("Map", config.Map);
    node.Get("SimulationConfig", config.SimulationConfig);
    config.RecordingFlags = node["RecordingFlags"].AsOneOf<RecordingFlags>({{"None", RecordingFlags::None},
                                                                            {"Input", RecordingFlags::Input},
                                                                            {"Checksums", RecordingFlags::Checksums},
                                                                            {"Default", RecordingFlags::Default},
                                                                            {"All", RecordingFlags::All}});
}

}  // namespace korvalen::sim
