#pragma once

#include "platform/rooms/room_network.h"

// The player property by which the results screens count who wants to play again.
namespace korvalen {

inline constexpr const char* kRematchProperty = "R";

inline bool GetRematch(const RoomPlayer& player) {
    const bool* wantsRematch = FindProperty<bool>(player.properties, kRematchProperty);
    return wantsRematch && *wantsRematch;
}

inline void SetRematch(RoomNetwork& network, bool wantsRematch) {
    network.SetLocalPlayerProperties({{kRematchProperty, wantsRematch}});
}

inline void ClearRematch(RoomNetwork& network) {
    network.SetLocalPlayerProperties({{kRematchProperty, PropertyValue()}});
}

}  // namespace korvalen
