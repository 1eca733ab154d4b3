/*
 * Walks through the main menu of games that are connected to a server: its panels, its layout, the
 * player's name and settings, the coin gift and parties. Each test enters through the world, taps
 * its way along, and compares what the widgets and texts show with the profile that the game saves
 * in the player's folder. Where two players meet, they do so through the one server of the test's
 * world, so a step of one is awaited on the other's screen.
 */
#include <algorithm>

#include <gmock/gmock.h>

#include "e2e/online_world.h"

namespace korvalen {
namespace {

using testing::Contains;
using testing::IsSupersetOf;
using testing::Not;

struct MainMenu : testing::Test {
    OnlineWorld world;

    // A wait of 0 gives the widget no time to turn up, so this tells of the present moment. The
    // answer is compared as text, which makes a missing widget an ordinary false.
    static bool Shows(DrivenGame& game, const std::string& name) { return game.Try("wait " + name + " 0") == "ok"; }

    // Its plate is drawn right before the Play button.
    static std::string RoomNameOf(DrivenGame& game) {
        const std::vector<std::string> texts = game.Texts();
        // With the texts "Bob", "room" and "Play", Play is at 2 and the name at 1. Play has to be
        // on screen and must not come first: an index of -1 turns into a huge one, and at()
        // throws.
        return texts.at(std::ranges::find(texts, "Play") - texts.begin() - 1);
    }

    // Only every second showing of the menu brings the gift in, and the developer's screens are the quickest way out
    // and back.
    static void AwaitGift(DrivenGame& game) {
        // Needs a game started with --developer, which has the debug button. After 40 showings
        // without a gift this returns all the same, and the caller's tap is what meets its
        // absence.
        for (int showing = 0; showing < 40; ++showing) {
            game.Do("sleep 2");
            if (std::ranges::count(game.Widgets(), "coinGift_Button")) return;
            game.Tap("oldMenuDebug_Button");
            game.Tap("_debugButton");
            game.Tap("mainMenu_Button");
        }
    }
};

TEST_F(MainMenu, ShowsOnePanelAtATime) {
    const auto game = world.Enter("ann");
    const std::pair<const char*, std::string> ways[] = {
        {"garage_Button", "garage_Panel"}, {"coinPlus_Button", "store_Panel"},
        {"league_Button", "league_Panel"}, {"gemPlus_Button", "store_Panel"},
        {"home_Button", "home_Panel"},     {"plusButton_02", "friends_Panel_holder"},
        {"store_Button", "store_Panel"},   {"friends_Button", "friends_Panel_holder"}};
    for (const auto& [button, expected] : ways) {
        game->Tap(button);
        // The panels are compared by name because several buttons lead to the same one. After
        // coinPlus_Button, the three store entries have to be shown and the other five not.
        for (const auto& [other, panel] : ways) EXPECT_EQ(Shows(*game, panel), panel == expected) << button << panel;
    }
    game->Quit();
}

TEST_F(MainMenu, KeepsItsButtonsWithinReachOnEveryShapeOfScreen) {
    const auto game = world.Enter("ann");
    // From 4:3 through 16:9 to 7:3, all at the same height.
    for (const std::string size : {"960 720", "1280 720", "1680 720"}) {
        game->Do("resize " + size);
        game->Wait("play_Button");
        EXPECT_THAT(game->Widgets(),
                    IsSupersetOf({"profile_Button", "gemPlus_Button", "settings_Button", "plusButton_01",
                                  "plusButton_02", "preMade_Button", "friendlyMatch_Button", "gameModes_Button",
                                  "play_Button", "store_Button", "friends_Button"}))
            << size;
    }
    EXPECT_THAT(game->Widgets(), Not(Contains("oldMenuDebug_Button")));
    game->Quit();
}

TEST_F(MainMenu, KeepsAnAcceptableNameAndTheSettings) {
    auto game = world.Enter("ann");
    // The name the game gave by itself. Each refusal below has to leave it untouched in the saved
    // profile.
    const std::string guest = world.ProfileOf("ann")["displayName"].AsString();
    EXPECT_THAT(guest, testing::MatchesRegex("Guest[0-9]{7}"));

    game->Tap("profile_Button");
    EXPECT_THAT(game->Texts(), IsSupersetOf({"0.00%", "0.00"}));
    // Lengths are counted in UTF-16 units, of which "é€" has two and "a😀" three.
    for (const auto& [name, refusal] :
         {std::pair("Al", "minimum 3"), std::pair("é€", "minimum 3"), std::pair("S.h.1.I t", "unpleasant")}) {
        game->Submit("playerName_InputField", name);
        game->WaitText(refusal);
        // Closes the refusal, which would otherwise still be up when the next name is entered.
        game->Tap("_okButton");
        EXPECT_EQ(world.ProfileOf("ann")["displayName"].AsString(), guest);
    }
    game->Submit("playerName_InputField", "a😀");
    EXPECT_EQ(world.ProfileOf("ann")["displayName"].AsString(), "a😀");
    // Cut after 16 characters, the tags included: "<b>Ann</b>" takes 10 and " the v" the other 6.
    // The tags are shown as typed.
    game->Submit("playerName_InputField", "<b>Ann</b> the very great");
    game->Tap("profileClose_Button");
    EXPECT_THAT(game->Texts(), Contains("<b>Ann</b> the v"));

    game->Tap("settings_Button");
    game->Tap("vibrate_On_Button");
    game->Wait("vibrate_Off_Button");
    game->Quit();

    // The new game starts before the assignment destroys the old one, and both use the same
    // folder, so the old one has to have quit by now.
    game = world.Enter("ann");
    EXPECT_THAT(game->Texts(), Contains("<b>Ann</b> the v"));
    game->Tap("settings_Button");
    game->Wait("vibrate_Off_Button");
    game->Quit();
}

TEST_F(MainMenu, TheCoinGiftPaysCoins) {
    const auto game = world.Enter("ann", {"--developer"});
    game->Do("speed 10");
    AwaitGift(*game);
    game->Tap("coinGift_Button");
    game->Tap("advertContinueButton");
    // A new player has 100 coins, so the gift is worth 25. The gems stay at their initial 50.
    game->WaitText("125");
    EXPECT_EQ(world.ProfileOf("ann")["gem"].AsInt(), 50);
    game->Quit();
}

TEST_F(MainMenu, APartyIsJoinedByItsRoomName) {
    const auto ann = world.Enter("ann");
    const auto bob = world.Enter("bob");
    const std::string bobsName = world.ProfileOf("bob")["displayName"].AsString();
    ann->Tap("preMade_Button");
    ann->Tap("premadeCreate_Button");
    ann->Wait("premadeRoomName_Panel");
    // The room's name is read once the connection stands.
    ann->WaitTextGone("connecting...");
    const std::string room = RoomNameOf(*ann);

    bob->Tap("preMade_Button");
    // Nothing has been typed yet, so this join is refused.
    bob->Tap("premadeJoin_Button");
    bob->WaitText("Invalid room name");
    bob->Tap("_okButton");
    bob->Tap("preMade_InputField");
    bob->Do("type " + room);
    bob->Tap("premadeJoin_Button");
    ann->WaitText(bobsName);
    // Both have to be gone: Bob fills the first free place, and Ann cannot start while he is not
    // ready.
    EXPECT_THAT(ann->Widgets(), Not(testing::AnyOf(Contains("plusButton_01"), Contains("play_Button"))));

    bob->Tap("ready_Button");
    ann->Wait("readyText_01");
    bob->Tap("premadeExitRoom_Button");
    ann->Wait("plusButton_01");
    EXPECT_THAT(ann->Texts(), Not(Contains(bobsName)));
    ann->Quit();
    bob->Quit();
}

TEST_F(MainMenu, APartyOnTheGamesOwnServerIsNotEnteredAgainOnceThatServerHasStopped) {
    auto game = world.EnterOnOwnServer("ann");
    game->Tap("preMade_Button");
    game->Tap("premadeCreate_Button");
    game->Wait("premadeRoomName_Panel");
    game->WaitTextGone("connecting...");
    // The server runs as part of this game and ends with it, so the next start meets a server that
    // knows no such party.
    game->Quit();

    // The party would be on its way back as the loader goes.
    game = world.EnterOnOwnServer("ann");
    EXPECT_FALSE(Shows(*game, "premadeRoomName_Panel"));
    game->Quit();
}

}  // namespace
}  // namespace korvalen
