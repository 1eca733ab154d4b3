/*
 * Shows the free chest and the goal chest on plates of the same make. The shared base builds the
 * plate, sets all of it in Set when the LootManager reports a change, and between changes has
 * Update renew just the countdown. Each kind supplies its chest through Shown, and the goal chest
 * adds a progress bar with its own Set.
 */
#include "frontend/chests/recurring_chest_display.h"

#include <algorithm>

#include <fmt/core.h>

#include "client/gui/kit/kit.h"
#include "frontend/economy/item_look.h"
#include "profile/loot/chest.h"
#include "profile/loot/loot_manager.h"

namespace korvalen {

using namespace kit;
using enum RecurringChest::Status;

// Returns the area that holds the open text and the countdown, so that the goal chest can put its
// bar in the same place. The status decides which of them is seen.
SceneObject& RecurringChestDisplay::BuildPlate() {
    _button = Tappable(Object(), [this] { OnOpenButtonPressed(); });
    const Widget picture = Group(Object()).At(kLeft, {10, 6}).Size(160, 140);
    _glint = Rays(picture, kWhite, 230);
    _icon = Picture(picture, "icon", "");

    const Widget details = Group(Object()).Inset({176, 14, 20, 24});
    _nameText = Heading(details, "", "", {42}).AlongTop(56);
    const Widget state = Group(details).AlongBottom(60);
    _openPanel = Heading(state, "openPanel", "Open!", {58}).With<Pulse>();
    _countdownPanel = Group(state, "countdownPanel");
    _countDownText = *Amount(*_countdownPanel, "countDownText", "clock", 34).At(kCenter);

    LootManager::Instance()->onChanged.Subscribe(*this, [this] { Set(); });
    return state;
}

void RecurringChestDisplay::Set() {
    const RecurringChest::Status status = Shown().GetDataStatus();
    _icon->SetPicture(Shown().GetChest()->icon);
    _nameText->SetText(Shown().GetChest()->GetDisplayText());
    _button->GetImage().SetColor(status == ready ? theme::kConfirm : theme::kRaised);
    _glint->SetActive(status == ready);
    _openPanel->SetActive(status == ready);
    _countdownPanel->SetActive(status == countdown);
    // No countdown gives -1, since the seconds are clamped to 0 or more, so the text is written
    // anew even if the number is the same as before.
    _shownSeconds = -1;
    ShowCountdown();
}

void RecurringChestDisplay::Update() {
    // Shown() unwraps the chest with value(), so the chest is not asked for before the manager is
    // ready.
    if (LootManager::Instance()->ready) ShowCountdown();
}

void RecurringChestDisplay::ShowCountdown() {
    if (Shown().GetDataStatus() != countdown) return;
    // The text changes only with the whole seconds left, and so is made afresh only then.
    const auto seconds = static_cast<int64_t>(std::max(Shown().SecondsLeft(), 0.0));
    // The fraction is cut off: 59.9 s left counts as 59, and the text then stays until less than
    // 59 s are left. Time past the end counts as 0.
    if (seconds == _shownSeconds) return;
    _shownSeconds = seconds;
    _countDownText->SetText(Chest::GetDynamicDurationString(static_cast<double>(seconds)));
}

// The tap is passed on in any status, so what it does for a chest that is not ready is up to Open.
void RecurringChestDisplay::OnOpenButtonPressed() {
    PlayClickAnimation(*_button);
    Shown().Open();
}

void FreeChestDisplay::Build(SceneObject& row) {
    CardFrame(row, "freeChest", theme::kRaised).With<FreeChestDisplay>()->BuildPlate();
}

RecurringChest& FreeChestDisplay::Shown() const {
    return LootManager::Instance()->freeChest.value();
}

void GoalChestDisplay::Build(SceneObject& row) {
    GoalChestDisplay& display = *CardFrame(row, "goalChest", theme::kRaised).With<GoalChestDisplay>();
    // BuildPlate already subscribes to changes, so the bar's handles have to be set within this
    // same call, before a change can reach Set.
    const Widget bar = ProgressBar(display.BuildPlate(), "goalFiller", theme::kAwayTeam).Inset({8, 4, 0, 4});
    Icon(bar, "ball").At(kLeft, {-10, 0}).Size(62);
    // The one bar is kept twice, as the object to show or hide and as the filler whose amount is
    // set.
    display._inProgressPanel = bar;
    display._goalFiller = bar;
    display._maxGoalText = Heading(bar, "maxGoalText", "", {36});
}

RecurringChest& GoalChestDisplay::Shown() const {
    return LootManager::Instance()->goalChest.value();
}

void GoalChestDisplay::Set() {
    RecurringChestDisplay::Set();
    const GoalChest& chest = LootManager::Instance()->goalChest.value();
    _inProgressPanel->SetActive(chest.GetDataStatus() == inProgress);
    // Cast before dividing, so that 3 goals of 10 fill 0.3 of the bar and not 0. The target must
    // not be 0.
    _goalFiller->SetFillAmount(static_cast<float>(chest.Goals()) / static_cast<float>(chest.Target()));
    _maxGoalText->SetText(fmt::format("{}/{}", chest.Goals(), chest.Target()));
}

}  // namespace korvalen
