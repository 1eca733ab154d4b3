/*
 * Runs the tournament's canvas from the record in the player's profile: the bracket, the controls
 * that fit the record's state and the countdown to the end time. Init takes a pointer to the
 * profile's record and redraws everything; Update then counts down and, when the time is up,
 * starts Renew, which has the profile create a new record and calls Init again. CollectBonus pays
 * the reward of a won final into the profile. The bracket's cells come from BuildPanel, which
 * relies on the colours and icons set in Awake, so the order is Awake, BuildPanel, Init.
 */
#include "arcade_menus/tournament/tournament_manager.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "arcade_menus/menu/localized.h"
#include "base/clock.h"
#include "client/gui/kit/kit.h"
#include "engine/math/random.h"
#include "engine/scene/routine.h"
#include "engine/scene/scene.h"
#include "engine/ui/widgets/button.h"
#include "profile/data/data_manager.h"

namespace korvalen::arcade {

using namespace kit;

namespace {

// Renew waits this long three times, so a renewal takes about 1.5 seconds.
constexpr float kRenewalStepSeconds = 0.5F;
constexpr int kSecondsPerHour = 3600;
constexpr int kSecondsPerMinute = 60;
constexpr int kHoursPerDay = 24;

// By stored round: the final first.
constexpr const char* kRoundKeys[] = {"final", "semi_final", "quarter_final", "round_two", "round_one"};
// The same index is used for the keys, the cells and the stored round: 0 is the final, 4 the first
// round, and a smaller number means further on.
constexpr int kRoundCount = std::size(kRoundKeys);

constexpr float kCellHeight = 140;

// 1500 to 2000 in steps of 10, but for 1660.
std::vector<int> PossibleCoins() {
    // Both ends are included: 51 steps less the one left out give 50 amounts.
    constexpr int kLeast = 1500, kMost = 2000, kStep = 10, kLeftOut = 1660;
    std::vector<int> coins;
    for (int amount = kLeast; amount <= kMost; amount += kStep) {
        if (amount != kLeftOut) coins.push_back(amount);
    }
    return coins;
}

// Takes a handle to any kind of widget and skips an empty one, so a canvas may lack some of the
// controls.
void SetShown(const auto& widget, bool isShown) {
    if (widget) widget->Object().SetActive(isShown);
}

void SetText(const Handle<ui::Text>& text, const std::string& value) {
    if (text) text->SetText(value);
}

}  // namespace

void RoundCell::Init(const std::string& text) {
    header->SetText(text);
}

// Sets what the other methods read: the amounts for RewardLine and CollectBonus, and the icons and
// colours for BuildPanel and DrawBracket.
void TournamentManager::Awake() {
    Singleton::Awake();
    possibleCoinsArrray = PossibleCoins();
    // The round reached keeps its marker after a loss too, so the marker is the player's place rather than a play
    // arrow.
    currentIndicators = {"player", "check"};
    currentColor = theme::kNeutral;
    defaultColor = theme::kRaised;
}

void TournamentManager::Init() {
    DataManager& profile = *DataManager::Instance();
    // This points into the profile's own data and is no copy, so changes made there are seen here
    // without another Init.
    current = &profile.GetCurrentTournamentData();
    participatedCount = profile.GetTournamentData().participated;
    ShowControls();
    SetText(tournamentRewardText, RewardLine());

    // An end time that cannot be read is due now: a new tournament starts at once, a day from now.
    currentUTCTick = GetScene().GetClock().UtcNow();
    endTimeTick = profile.GetCurrentTournamentEndTime().value_or(currentUTCTick);

    // The stored round falls as the player advances while Round rises, hence the subtraction. A
    // stored value outside 0 to 4 leaves round as it was.
    if (current->round >= 0 && current->round < kRoundCount) {
        round = static_cast<Round>(CurrentTournamentData::kFirstRound - current->round);
    }
    DrawBracket();
    // Update does nothing until this is set, so the countdown starts with the record and the end
    // time in place.
    check = TournamentCheck::update;
}

// Works each control out from the record's flags, with no memory of what was shown before, so it
// may run after any change. A fresh record, neither played nor ended, shows the play button and no
// status line; a won final shows the collect button until the bonus is taken.
void TournamentManager::ShowControls() {
    const CurrentTournamentData& today = *current;
    const DataManager& profile = *DataManager::Instance();

    // Once the bonus is paid, the canvas tells when the next tournament starts.
    SetShown(tournamentCanvasStatusText, (today.played && !today.bonusCollected) ||
                                             (today.bonusCollected && !today.ended && !today.hasSecondChance) ||
                                             (today.ended && today.bonusCollected));
    SetShown(tournamentPlayButton, !today.played && !today.ended);

    const bool hasSecondChance = today.played && today.hasSecondChance && !today.ended;
    const bool isAdFree = profile.GetIsVIP() || profile.GetHasPurchasedRemoveAds();
    SetShown(tournamentRewaedButton, hasSecondChance && !(profile.GetIsVIP() && profile.GetHasPurchasedRemoveAds()));
    SetShown(tournamentNoAdsRewardButton, hasSecondChance && isAdFree);
    SetShown(tournamentCollectBonusButton, today.ended && !today.bonusCollected);
    if (knockedOutNotice) knockedOutNotice->SetActive(today.played && !today.ended && !(hasSecondChance && isAdFree));
}

// The least and the most that the final can pay.
std::string TournamentManager::RewardLine() const {
    // The list must not be empty here, as minmax has no result for an empty range; Awake fills it
    // before Init can ask for the line.
    const auto [least, most] = std::ranges::minmax(possibleCoinsArrray);
    return fmt::format("{}: <color=yellow>{}-{}</color>", Localized("reward"), least, most);
}

// Compares each cell's index with the stored round: smaller ones are still ahead and locked, the
// equal one is the player's place, larger ones are won and ticked. With 2 stored, the final and
// the semi-final are locked, the quarter-final is marked, and rounds two and one are ticked.
void TournamentManager::DrawBracket() {
    const int stored = current->round;
    for (int index = static_cast<int>(roundCells.size()) - 1; index >= 0; --index) {
        RoundCell& cell = roundCells[index];
        const std::string header = index < kRoundCount ? Localized(kRoundKeys[index]) : "N/A";
        if (index < stored) {
            cell.currentIndicator->Object().SetActive(false);
            cell.blocker->SetActive(true);
            cell.lockObject->SetActive(true);
            cell.background->SetColor(defaultColor);
        } else if (index == stored) {
            cell.blocker->SetActive(false);
            cell.lockObject->SetActive(false);
            cell.currentIndicator->Object().SetActive(true);
            // The final, once won, is ticked off like the rounds before it.
            cell.currentIndicator->SetPicture(IconAsset(currentIndicators[current->ended ? 1 : 0]));
            // The button's caption names the round that the player has reached.
            SetText(buttonText, header);
            cell.background->SetColor(currentColor);
        } else {
            cell.currentIndicator->Object().SetActive(true);
            cell.currentIndicator->SetPicture(IconAsset(currentIndicators[1]));
            // A won round is dimmed like a locked one, but shows the tick in place of the lock.
            cell.blocker->SetActive(true);
            cell.lockObject->SetActive(false);
            cell.background->SetColor(defaultColor);
        }
        cell.Init(header);
    }
}

void TournamentManager::Update() {
    if (check != TournamentCheck::update || !current) return;
    const DateTime now = GetScene().GetClock().UtcNow();
    // The difference is held at zero before it is rounded down, so a late frame gives no negative
    // time. With 3725.9 seconds left this is 3725, which makes 1 hour, 2 minutes and 5 seconds,
    // shown as 01:02:05.
    const auto left = static_cast<int64_t>(std::floor(std::max(0.0, endTimeTick.SecondsSince(now))));
    _h = static_cast<int>(left / kSecondsPerHour % kHoursPerDay);
    _m = static_cast<int>(left / kSecondsPerMinute % kSecondsPerMinute);
    _s = static_cast<int>(left % kSecondsPerMinute);
    // Leaves before the texts are written, so they keep their last countdown until the renewal
    // changes them.
    if (now >= endTimeTick) return ChangeEndTime();

    display = fmt::format("{:02}:{:02}:{:02}", _h, _m, _s);
    SetText(tournamentCanvasTimerText, display);
    SetText(statusText, current->played ? Localized("ended") : display);
    // The line is written just while it can be seen; ShowControls decides when that is.
    if (tournamentCanvasStatusText && tournamentCanvasStatusText->Object().IsActiveInHierarchy()) {
        tournamentCanvasStatusText->SetText(Localized("next_tournamanet_in") + " : " + display);
    }
    SetText(tournamentCountDownText, Localized(current->hasSecondChance && !current->ended ? "ends" : "next"));
}

// One renewal at a time: a player back after days away sees one day go by for each.
void TournamentManager::ChangeEndTime() {
    // The check alone does not prevent a second start: Init sets it back to update while Renew
    // still has its last wait ahead, and an end time already past would bring Update here again.
    if (_renewal) return;
    _renewal = StartRoutine(Renew());
}

// Replaces the record in steps with short waits, and keeps the enter button disabled from the
// first to the last of them.
Routine TournamentManager::Renew() {
    if (tournamentEnterButton) tournamentEnterButton->SetInteractable(false);
    // Stops Update, which would otherwise ask for another renewal and write over the waiting text.
    check = TournamentCheck::wait;
    SetText(tournamentCountDownText, Localized("waiting"));
    co_await Wait(kRenewalStepSeconds);

    DataManager& profile = *DataManager::Instance();
    profile.CreateNewTournamentData(GetScene().GetClock().UtcNow(), endTimeTick);
    co_await Wait(kRenewalStepSeconds);

    // The pointer is fetched again because the profile has just made a new record.
    current = &profile.GetCurrentTournamentData();
    endTimeTick = profile.GetCurrentTournamentEndTime().value_or(endTimeTick);
    Init();
    co_await Wait(kRenewalStepSeconds);

    check = TournamentCheck::update;
    if (tournamentEnterButton) tournamentEnterButton->SetInteractable(true);
}

std::optional<int> TournamentManager::CollectBonus() {
    DataManager& profile = *DataManager::Instance();
    const CurrentTournamentData& today = profile.GetCurrentTournamentData();
    // The bonus needs a finished tournament that is not yet paid, and the check for an empty list
    // comes before the pick below.
    if (!today.ended || today.bonusCollected || possibleCoinsArrray.empty()) return std::nullopt;

    const int coins = GetScene().GetRandom().Pick(possibleCoinsArrray);
    // The coins and the collected flag change as one step. The flag is what stops a second
    // payment: the next call finds it set and returns nothing.
    profile.ChangeTogether([&] {
        profile.SetCoinCount(profile.GetCoinCount() + coins);
        profile.SetTournamentData({.bonusCollected = true});
    });
    return coins;
}

void TournamentManager::BuildPanel(SceneObject& tournamentCanvas) {
    const Widget bracket = Column(Group(tournamentCanvas, "bracket"), {.spacing = 18});
    // All cells are created before the loop, so the reference taken to each one stays valid, and a
    // second build starts with fresh handles.
    roundCells.assign(kRoundCount, {});
    for (int index = 0; index < kRoundCount; ++index) {
        RoundCell& cell = roundCells[index];
        const Widget face = RaisedPanel(bracket, "roundCell" + std::to_string(index), defaultColor).Height(kCellHeight);
        cell.background = face;

        // The round's number in a disc on the left: 5 is the final.
        const Widget disc = Patch(face, "", theme::kInk, {.radius = ui::kFullyRound}).At(kLeft, {24, 0}).Size(104);
        Heading(disc, "", std::to_string(kRoundCount - index), {60});
        cell.header = Heading(face, "roundHeader", "", {62, Align::Start}).Inset({150, 20, 150, 20});

        cell.blocker = Patch(face, "blocker", Color::Rgb(0x0B1533, 0.45F), {.radius = 36}).Object();
        // The lock and the indicator take the same place on the right; DrawBracket leaves one of
        // the two active in each cell.
        cell.lockObject = Icon(face, "lock").At(kRightSide, {-36, 0}).Size(86).Object();
        cell.currentIndicator = Icon(face, currentIndicators[0]).At(kRightSide, {-36, 0}).Size(86);
    }
}

}  // namespace korvalen::arcade
