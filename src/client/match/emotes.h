#pragma once

#include "platform/rooms/room_listener.h"

namespace korvalen {

class GameContext;
class RoomNetwork;

// The live match's channel for emotes. One that arrives is raised as the context's OnEmoji.
class Emotes final : private RoomListener {
public:
    static constexpr uint8_t kRoomEventCode = 10;

    explicit Emotes(GameContext& live);

    // Online, the player sees their own emote when the room echoes it; in a local match, at once.
    void SendEmote(int emoteId);

private:
    void OnEvent(uint8_t code, const PropertyValue& content, int32_t senderId) override;

    GameContext& _gameContext;
    RoomNetwork* _network = nullptr;  // online only
};

}  // namespace korvalen
