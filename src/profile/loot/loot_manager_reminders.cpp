/*
 * Schedules reminders from the state of the chests at the moment of the call. The slots yield up
 * to two messages, while the free chest and the goal chest yield one each. Messages about a
 * countdown are set for its end, and the others for a fixed delay from now.
 */
#include <fmt/core.h>

#include "base/clock.h"
#include "engine/scene/scene.h"
#include "profile/loot/chest.h"
#include "profile/loot/loot_manager.h"

namespace korvalen {
namespace {

constexpr double kForgottenAfterSeconds = 3 * 60;
constexpr double kGoalsReminderSeconds = 3 * 60 * 60;

std::string NameOf(const TimedChest& chest) {
    // Needs a chest that is there: an empty slot has none, so callers pass slots already found
    // ready or counting down.
    return chest.GetChest()->GetDisplayText();
}

}  // namespace

void LootManager::ScheduleLocalNotificationsForAllChestSlots() const {
    if (!ready) return;
    auto& messages = GetScene().Services().Get<PlayerMessages>();
    const DateTime now = GetScene().GetClock().Now();
    const DateTime soon = now.AddSeconds(kForgottenAfterSeconds);
    const auto remindToOpen = [&](const TimedChest& chest) {
        messages.ScheduleCustom(fmt::format("It seems like you forgot to open {}!", NameOf(chest)), soon);
    };

    // This can't coincide with the two slot reminders below, as it requires that no slot is ready
    // or counting down. Those two can occur together.
    if (HasSlotToStartUnlocking()) {
        messages.ScheduleCustom("Opps! You forgot to start unlocking one of your chests!", soon);
    }
    if (const ChestSlot* slot = GetFirstChestSlotByStatus(ChestSlot::Status::ready)) remindToOpen(*slot);
    if (const ChestSlot* slot = GetFirstChestSlotByStatus(ChestSlot::Status::countdown)) {
        messages.ScheduleCustom(NameOf(*slot) + " is ready to be opened, come and grab your items!", slot->OpenTime());
    }

    using enum RecurringChest::Status;
    if (freeChest->GetDataStatus() == countdown) {
        messages.ScheduleCustom(NameOf(*freeChest) + " Unlocked! Come and grab your items!", freeChest->OpenTime());
    } else {
        // The free chest has no in-progress state, so here it is ready.
        remindToOpen(*freeChest);
    }

    if (goalChest->GetDataStatus() == countdown) {
        messages.ScheduleCustom(
            fmt::format("Daily {} is ready to be filled, come and score goals to open it!", NameOf(*goalChest)),
            goalChest->OpenTime());
    } else if (goalChest->GetDataStatus() == inProgress) {
        messages.ScheduleCustom(fmt::format("Score {} goals more to unlock Daily {}!",
                                            goalChest->Target() - goalChest->Goals(), NameOf(*goalChest)),
                                now.AddSeconds(kGoalsReminderSeconds));
    } else {
        remindToOpen(*goalChest);
    }
}

}  // namespace korvalen
