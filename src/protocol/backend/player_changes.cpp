/*
 * Checks a change to a player object, applies it and builds the answer to it. Three tables drive
 * all of this by pairing a change's type with a member: texts and totals are replaced, sums are
 * added to. The answer is read from the player, so it shows the new value only if the change has
 * been applied first.
 */
#include "protocol/backend/player_changes.h"

#include <algorithm>
#include <climits>

#include "base/utf8.h"

namespace korvalen::protocol {

namespace {

template <class Value>
struct Field {
    std::string_view change;
    Value PlayerObject::* member;
    // Null when the change gets no answer.
    const char* answer = nullptr;
};

constexpr Field<std::string> kTexts[] = {
    {service::kChangeDisplayName, &PlayerObject::displayName, service::kDisplayNameChanged},
    {service::kInGameStatus, &PlayerObject::inGameStatus},
    {service::kAppVersion, &PlayerObject::appVersion},
};

// These members are optional, and a total that has no value yet gets no answer.
constexpr Field<std::optional<int>> kTotals[] = {
    {service::kTotalCoin, &PlayerObject::totalCoin, service::kTotalCoinChanged},
    {service::kTotalGem, &PlayerObject::totalGem, service::kTotalGemChanged},
    {service::kAttemptCount, &PlayerObject::attemptCount},
    {service::kWinCount, &PlayerObject::winCount},
    {service::kOpenCount, &PlayerObject::openCount},
    {service::kChestOpenCount, &PlayerObject::chestOpenCount},
    {service::kChestEarnedCount, &PlayerObject::chestEarnedCount},
};

// Each row here needs an answer, because AnswerTo uses it without the null check that it makes for
// the other tables.
constexpr Field<int> kSums[] = {
    {service::kTotalPoint, &PlayerObject::totalPoint, service::kTotalPointChanged},
    {service::kGoal, &PlayerObject::goal, service::kTotalGoalChanged},
};

template <class Value, size_t Count>
const Field<Value>* Find(const Field<Value> (&fields)[Count], const ServiceMessage& change) {
    const auto field = std::ranges::find(fields, change.type, &Field<Value>::change);
    return field == std::end(fields) ? nullptr : field;
}

// These texts end up on other players' screens and in their logs.
bool IsShortAndPrintable(std::string_view text) {
    // Decoded first so that the limit counts characters, not bytes: an "é" takes two bytes in
    // UTF-8 but counts once.
    const std::u32string characters = utf8::Decode(text);
    return characters.size() <= kLongestDisplayName && std::ranges::all_of(characters, utf8::IsPrintable);
}

}  // namespace

bool IsValidChange(const ServiceMessage& change) {
    if (change.values.size() != 1) return false;
    if (const std::string* text = std::get_if<std::string>(&change.values[0])) {
        // True for an empty name as well as for one of spaces only. The other texts may be empty.
        const bool isBlankName =
            change.type == service::kChangeDisplayName && text->find_first_not_of(' ') == text->npos;
        // A text value is accepted only for a field of the text table, so a total sent as text is
        // refused.
        return Find(kTexts, change) && IsShortAndPrintable(*text) && !isBlankName;
    }
    // A sum takes a negative number, since it is a difference; a total is the new value itself and
    // must be at least 0.
    return Find(kSums, change) || (Find(kTotals, change) && change.GetInt(0) >= 0);
}

void ApplyChange(PlayerObject& player, const ServiceMessage& change) {
    // An invalid change is dropped without a sign to the caller. The check also ensures that there
    // is a value to read below, and that a text field gets a text.
    if (!IsValidChange(change)) return;
    if (const auto* text = Find(kTexts, change)) player.*text->member = change.GetString(0);
    if (const auto* total = Find(kTotals, change)) player.*total->member = change.GetInt(0);
    if (const auto* sum = Find(kSums, change)) {
        int& value = player.*sum->member;
        // Added in 64 bits so that the sum cannot overflow before it is clamped: 5 and -8 give 0,
        // and INT_MAX and 1 stay at INT_MAX.
        value = static_cast<int>(std::clamp<int64_t>(int64_t{value} + change.GetInt(0), 0, INT_MAX));
    }
}

std::optional<ServiceMessage> AnswerTo(const ServiceMessage& change, const PlayerObject& player) {
    if (const auto* text = Find(kTexts, change); text && text->answer) {
        return ServiceMessage{text->answer, {player.*text->member}};
    }
    if (const auto* total = Find(kTotals, change); total && total->answer && player.*total->member) {
        return ServiceMessage{total->answer, {*(player.*total->member)}};
    }
    // Answers with the resulting sum, not the difference: 3 added to 10 is answered with 13.
    if (const auto* sum = Find(kSums, change)) return ServiceMessage{sum->answer, {player.*sum->member}};
    return std::nullopt;
}

}  // namespace korvalen::protocol
