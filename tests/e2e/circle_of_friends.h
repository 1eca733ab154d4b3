#pragma once

#include <array>

#include "e2e/online_world.h"

namespace korvalen {

// An online world whose players go by their names, and make friends the way that people do: through the menu.
class CircleOfFriends : public OnlineWorld {
public:
    using OnlineWorld::OnlineWorld;

    // New players, who load side by side.
    template <class... Names>
    auto Meet(const Names&... names) const {
        std::array<Player, sizeof...(names)> games{Launch(names)...};
        for (size_t index = 0; const char* name : {+names...}) Introduce(*games[index++], name);
        return games;
    }

    // The tab is "friends", "onlineFriends", "requests" or "search".
    static void OpenFriends(DrivenGame& game, const std::string& tab);

    // A list is not told of every change, so these open its tab afresh until the button can be tapped, or until the
    // command succeeds.
    static void TapInList(DrivenGame& game, const std::string& tab, const std::string& button);
    static void AwaitInList(DrivenGame& game, const std::string& tab, const std::string& command);

    // Searches until the command succeeds, since any news of a friend clears the results.
    static void Search(DrivenGame& game, const std::string& text, const std::string& command);
    static void Befriend(DrivenGame& asker, DrivenGame& other, const std::string& otherName);

protected:
    // Waits for the loader, and gives the new player their name.
    static void Introduce(DrivenGame& game, const std::string& name);
};

}  // namespace korvalen
