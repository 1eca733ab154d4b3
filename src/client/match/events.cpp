/*
 * Applies each call to the tuple of lists, one for each kind of simulation event. OnEmoji lies
 * outside the tuple, so both clearing methods treat it separately.
 */
#include "client/match/events.h"

namespace korvalen {

void Events::UnsubscribeAll(const Lifetime& owner) {
    std::apply([&](auto&... lists) { (lists.Unsubscribe(owner), ...); }, _lists);
    OnEmoji.Unsubscribe(owner);
}

void Events::ClearCallbacks() {
    std::apply([](auto&... lists) { (lists.Clear(), ...); }, _lists);
    OnEmoji.Clear();
}

void Events::Raise(const sim::AnyEvent& event) {
    std::visit([this]<class Kind>(const Kind& happened) { ListOf<Kind>().Raise(happened); }, event);
}

}  // namespace korvalen
