#pragma once

#include "profile/loot/timed_chest.h"

namespace korvalen {

// A chest of one kind that comes back after every opening.
class RecurringChest : public TimedChest {
public:
    enum class Status { countdown, inProgress, ready };

    const Chest* GetChest() const final { return &_chest; }
    virtual Status GetDataStatus() const;

    // Makes the record this chest's, whatever it held.
    virtual void Init();
    void CheckCountdown();

    // Nothing unless it is ready.
    void Open();

protected:
    RecurringChest(LootManager& manager, ChestSlotData& data, const Chest& chest)
        : TimedChest(manager, data), _chest(chest) {}
    ~RecurringChest() = default;

    void SetDataStatus(Status status);

private:
    virtual Status AfterCountdown() const = 0;
    virtual DateTime NextCountdownStart() const = 0;

    const Chest& _chest;
};

// Ready whenever its time has passed since it was last opened.
class FreeChest final : public RecurringChest {
public:
    FreeChest(LootManager& manager, ChestSlotData& data, const Chest& chest) : RecurringChest(manager, data, chest) {}

private:
    Status AfterCountdown() const override { return Status::ready; }
    DateTime NextCountdownStart() const override { return Now(); }
};

// Waits for its day, and is then filled with the goals that the player scores.
class GoalChest final : public RecurringChest {
public:
    GoalChest(LootManager& manager, ChestSlotData& data, const Chest& chest) : RecurringChest(manager, data, chest) {}

    Status GetDataStatus() const override;
    void Init() override;

    int Goals() const { return _data.has; }
    int Target() const;

    // Goals count only while it is in progress, and none are carried over.
    void UpdateGoal(int goal);

private:
    Status AfterCountdown() const override { return Status::inProgress; }
    DateTime NextCountdownStart() const override;
};

}  // namespace korvalen
