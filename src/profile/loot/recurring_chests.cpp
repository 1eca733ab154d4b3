/*
 * Runs chests that restart their countdown after each opening instead of going away. The shared
 * code handles the saved record and the opening, while the derived chests supply what follows a
 * countdown and when the next begins. The goal chest adds a stage between countdown and ready, in
 * which it collects goals.
 */
#include "profile/loot/recurring_chests.h"

#include <algorithm>

#include "profile/loot/chest.h"
#include "profile/loot/loot_manager.h"

namespace korvalen {

RecurringChest::Status RecurringChest::GetDataStatus() const {
    // Any text other than ready counts as a countdown, so an unfamiliar record still has a valid
    // status.
    return _data.status == chest_status::kReady ? Status::ready : Status::countdown;
}

void RecurringChest::SetDataStatus(Status status) {
    // Indexed by the enum, so the texts must keep the order of Status.
    constexpr const char* kTexts[] = {chest_status::kCountdown, chest_status::kInProgress, chest_status::kReady};
    TimedChest::SetDataStatus(kTexts[static_cast<size_t>(status)]);
}

void RecurringChest::Init() {
    _data.ID = ChestSlotData::kNoSlotId;
    _data.chestID = _chest.ID;
    SetDataStatus(GetDataStatus());
}

void RecurringChest::CheckCountdown() {
    if (GetDataStatus() == Status::countdown && SecondsLeft() <= 0) SetDataStatus(AfterCountdown());
}

void RecurringChest::Open() {
    if (GetDataStatus() != Status::ready || !_manager.CanOpen()) return;
    _manager.RollChest(_chest, [this] {
        // A goal chest works out its next start from the old time, so that is read before being
        // overwritten.
        _data.clickedTime = NextCountdownStart().ticks;
        SetDataStatus(Status::countdown);
    });
}

RecurringChest::Status GoalChest::GetDataStatus() const {
    return _data.status == chest_status::kInProgress ? Status::inProgress : RecurringChest::GetDataStatus();
}

void GoalChest::Init() {
    RecurringChest::Init();

    // The target may have been lowered since the record was saved.
    UpdateGoal(0);
}

int GoalChest::Target() const {
    return GetChest()->instantCost;
}

void GoalChest::UpdateGoal(int goal) {
    if (GetDataStatus() != Status::inProgress) return;
    // With a target of 5, 3 goals plus 3 make 6: the chest is ready and the count returns to 0. A
    // saved 7 is first cut to 5, which also completes it.
    const int goals = std::clamp(_data.has, 0, Target()) + goal;
    _data.has = goals < Target() ? goals : 0;
    SetDataStatus(goals < Target() ? Status::inProgress : Status::ready);
}

// One step at a time, so a player who has been away can catch up on the days missed.
DateTime GoalChest::NextCountdownStart() const {
    return DateTime{_data.clickedTime}.Date().AddSeconds(GetChest()->minToUnlock * 60.0);
}

}  // namespace korvalen
