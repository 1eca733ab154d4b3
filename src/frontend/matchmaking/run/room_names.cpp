/*
 * Makes room names from an adjective, a four-letter word and a number that carries the region, and
 * takes them apart again to recover it. Both directions depend on the same constants and word
 * lists, so players with different lists could not validate each other's names.
 */
#include "frontend/matchmaking/run/room_names.h"

#include <algorithm>

#include <fmt/core.h>

#include "base/asset_store.h"
#include "base/number_format.h"
#include "base/text.h"
#include "engine/math/random.h"

namespace korvalen {
namespace {

// Region numbers must stay below this, or the remainder would give back a different region.
constexpr int kRegionModulo = 20;
constexpr size_t kWordLength = 4;
constexpr size_t kNumberLength = 3;

std::vector<std::string> ReadList(const AssetStore& assets, const std::string& name, const auto& isUsable) {
    std::vector<std::string> entries = Split(Trimmed(assets.ReadText(name)), ';');
    // Entries of the wrong form are dropped quietly. For words that means any length but four,
    // because validation cuts the name at fixed distances from its end.
    std::erase_if(entries, [&](const std::string& entry) { return !isUsable(entry); });
    if (entries.empty()) throw DataError(name + ": has no usable entry");
    return entries;
}

bool Contains(const std::vector<std::string>& list, std::string_view entry) {
    return std::ranges::find(list, entry) != list.end();
}

}  // namespace

RoomNames::RoomNames(const AssetStore& assets)
    : _adjectives(ReadList(assets, "Korvalen/MMAdjectives.txt", [](const auto& entry) { return !entry.empty(); })),
      _words(ReadList(assets, "Korvalen/MMWords.txt", [](const auto& entry) { return entry.size() == kWordLength; })) {}

std::string RoomNames::GetRandomRoomName(Random& random, Region region, bool useOnlyDictionary) const {
    // Rounds down to a multiple of 20 and adds the region: 537 becomes 520, and region number 1
    // makes it 521. Validation gets the region back as 521 % 20 = 1.
    const int number = random.Range(100, 1000) / kRegionModulo * kRegionModulo + static_cast<int>(region);
    const std::string name = fmt::format("{}{}{}", random.Pick(_adjectives), random.Pick(_words), number);
    return useOnlyDictionary ? name : fmt::format("{}_R{}", name, random.Range(1000, 10000));
}

Region RoomNames::GetRegionAndValidate(std::string_view roomName) const {
    // At least one character must remain for the adjective, and the subtraction below must not
    // wrap around.
    if (roomName.size() <= kWordLength + kNumberLength) return Region::None;
    // Counted from the end, since adjectives vary in length. "BraveWolf521" has 12 characters, so
    // the word starts at 12 - 4 - 3 = 5, leaving "Brave", "Wolf" and "521".
    const size_t wordStart = roomName.size() - kWordLength - kNumberLength;
    const std::optional<int> number = ParseNumber<int>(roomName.substr(wordStart + kWordLength));
    const bool isValid = number && Contains(_adjectives, roomName.substr(0, wordStart)) &&
                         Contains(_words, roomName.substr(wordStart, kWordLength));
    return isValid ? protocol::RegionFromNumber(*number % kRegionModulo) : Region::None;
}

}  // namespace korvalen
