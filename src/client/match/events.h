#pragma once

#include <tuple>

#include "base/event.h"
#include "client/match/emote_data.h"
#include "sim/frame/events.h"

namespace korvalen {

// The events of one running simulation, by kind, so that a replay's views never hear the live match.
// A subscription ends with its owner or with the hub.
class Events {
public:
    // An owner has one handler for each kind: subscribing again replaces it and moves it to the end.
    template <class Kind>
    void Subscribe(const Lifetime& owner, typename Event<const Kind&>::Handler handler) {
        Unsubscribe<Kind>(owner);
        ListOf<Kind>().Subscribe(owner, std::move(handler));
    }

    template <class Kind>
    void Unsubscribe(const Lifetime& owner) {
        ListOf<Kind>().Unsubscribe(owner);
    }

    void UnsubscribeAll(const Lifetime& owner);
    void ClearCallbacks();

    void Raise(const sim::AnyEvent& event);

    Event<const EmoteData&> OnEmoji;

private:
    template <class... Kinds>
    static std::tuple<Event<const Kinds&>...> ListsFor(const std::variant<Kinds...>&);

    template <class Kind>
    Event<const Kind&>& ListOf() {
        return std::get<Event<const Kind&>>(_lists);
    }

    decltype(ListsFor(sim::AnyEvent())) _lists;
};

}  // namespace korvalen
