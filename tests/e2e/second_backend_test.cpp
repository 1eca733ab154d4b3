/*
 * Drives two games through the second backend with console commands, and checks what the menus
 * then show. The steps build on each other: the points earned first are looked for in the league
 * and in the join request, and the ids name the player to befriend or join.
 */
#include <gmock/gmock.h>

#include "e2e/online_world.h"

namespace korvalen {
namespace {

using testing::Contains;

struct SecondBackendInGame : testing::Test, OnlineWorld {
    SecondBackendInGame() { Overlay("services/second_backend.json", R"({"enabled": true})"); }

    // Opening a tab has the live client fill it too, and whichever answers last is shown.
    static void AwaitListed(DrivenGame& game, const std::string& text) {
        game.Retry("wait-text \"" + text + '"', [&] { game.Do("second-lists"); });
    }

    std::string NameOf(const std::string& player) const { return ProfileOf(player)["displayName"].AsString(); }
};

TEST_F(SecondBackendInGame, SyncsTheProfileAndFeedsTheMenus) {
    const Player ann = Launch("ann");
    Player bob = Enter("bob");
    AwaitLoader(*ann);
    const std::string annsId = ann->Ask("second-listen").AsString();
    const std::string bobsId = bob->Ask("second-listen").AsString();
    for (const auto& [game, points] : {std::pair(ann.get(), "70001"), std::pair(bob.get(), "90002")}) {
        // The two figures differ, so that 90002 on Ann's screen can only be Bob's score, and 70001
        // on Bob's only Ann's.
        game->Do(std::string("second-earn ") + points);
        game->WaitText(points);
    }
    EXPECT_EQ(ProfileOf("ann")["pointCount"].AsInt(), 70001);

    ann->Do("second-befriend " + bobsId);
    bob->Wait("friendButtonNotification");
    bob->Do("second-accept " + annsId);
    ann->Tap("friends_Button");
    AwaitListed(*ann, NameOf("bob"));
    ann->Tap("league_Button");
    AwaitListed(*ann, "90002");

    ann->Do("second-join " + bobsId);
    bob->Wait("joinRequestPopup");
    EXPECT_THAT(bob->Texts(), testing::IsSupersetOf({NameOf("ann"), std::string("70001")}));

    ann->Tap("home_Button");
    bob->Quit();
    // The popup must be gone before Bob returns, or the wait after his return could be met by an
    // old one.
    ann->WaitGone("friendOnlinePopup");
    bob = Enter("bob");
    // The same id after a restart means that Bob came back to his account.
    EXPECT_EQ(bob->Ask("second-listen").AsString(), bobsId);
    ann->Wait("friendOnlinePopup");
    EXPECT_THAT(ann->Texts(), Contains(NameOf("bob")));
    for (DrivenGame* game : {ann.get(), bob.get()}) game->Quit();
}

}  // namespace
}  // namespace korvalen
