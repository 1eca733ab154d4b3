#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "base/lifetime.h"

namespace korvalen {

// An ordered list of callbacks, each of which ends with its owner. Single-threaded.
//
// A handler may do anything, even destroy the event. One added during a raise first hears the next raise; one removed
// during a raise is not called again. Raising allocates nothing.
template <class... Arguments>
class Event {
public:
    using Handler = std::function<void(Arguments...)>;

    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;
    ~Event() { Clear(); }

    void Subscribe(const Lifetime& owner, Handler handler) {
        // A raise may be walking the current list, so it is replaced rather than changed.
        auto slots = std::make_shared<Slots>();
        ForEachLiveSlot([&](const std::shared_ptr<Slot>& slot) { slots->push_back(slot); });
        slots->push_back(std::make_shared<Slot>(Slot{Lifetime::Watcher(owner), std::move(handler)}));
        _slots = std::move(slots);
    }

    // Removes every handler of the owner.
    void Unsubscribe(const Lifetime& owner) {
        ForEachLiveSlot([&](const std::shared_ptr<Slot>& slot) {
            if (slot->owner.Watches(owner)) slot->owner = {};
        });
    }

    void Clear() {
        ForEachLiveSlot([](const std::shared_ptr<Slot>& slot) { slot->owner = {}; });
        _slots.reset();
    }

    void Raise(Arguments... arguments) const {
        ForEachLiveSlot([&](const std::shared_ptr<Slot>& slot) { slot->handler(arguments...); });
    }

private:
    struct Slot {
        Lifetime::Watcher owner;
        Handler handler;
    };
    using Slots = std::vector<std::shared_ptr<Slot>>;

    template <class Visitor>
    void ForEachLiveSlot(Visitor visit) const {
        const std::shared_ptr<const Slots> slots = _slots;
        if (!slots) return;
        for (const std::shared_ptr<Slot>& slot : *slots) {
            if (slot->owner.IsAlive()) visit(slot);
        }
    }

    std::shared_ptr<const Slots> _slots;
};

}  // namespace korvalen
