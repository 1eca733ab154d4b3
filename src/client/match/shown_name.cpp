/*
 * Works on decoded code points, so cutting to the longest length splits no UTF-8 character, and
 * unprintable ones are dropped before they count.
 */
#include "client/match/shown_name.h"

#include "base/utf8.h"
#include "protocol/backend/player_object.h"
#include "sim/config/runtime_player.h"

namespace korvalen {

std::string ShownName(const sim::RuntimePlayer& player) {
    std::u32string name = utf8::Decode(player.PlayerName.value_or(""));
    std::erase_if(name, [](char32_t code) { return !utf8::IsPrintable(code); });
    return utf8::Encode(name.substr(0, protocol::kLongestDisplayName));
}

}  // namespace korvalen
