#pragma once

#include "base/date_time.h"
#include "profile/data/player_data.h"

namespace korvalen {

class LootManager;
struct Chest;

// What the slots, the free chest and the goal chest share: a record of the profile, which is all their state, and a
// countdown on the device's clock, which goes on while the game is closed.
class TimedChest {
public:
    // Null only for an empty slot.
    virtual const Chest* GetChest() const = 0;

    // These two mean something only during a countdown.
    DateTime OpenTime() const;
    double SecondsLeft() const;

protected:
    TimedChest(LootManager& manager, ChestSlotData& data) : _manager(manager), _data(data) {}
    ~TimedChest() = default;

    DateTime Now() const;

    // Saves the record with this status, and has the chests redrawn.
    void SetDataStatus(const char* status);

    LootManager& _manager;
    ChestSlotData& _data;
};

}  // namespace korvalen
