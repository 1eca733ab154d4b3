#include <gtest/gtest.h>

#include "e2e/driven_game.h"
#include "support/temporary_folder.h"

namespace korvalen {

namespace {

TEST(Arcade, IsSteeredByDraggingAndGoesOnToARematchAndANextMatch) {
    TemporaryFolder folder;
    DrivenGame game(folder.Root(), {"--arcade", "--stepped", "--seed", "1"});
    const auto playerX = [&] { return game.Ask("arcade")["cars"].Elements()[0]["position"].Elements()[0].AsFloat(); };

    game.WaitText("Drag to steer");
    game.WaitText("1:30");
    for (const char* command : {"press 0.5 0.7", "sleep 0.1", "move 0.8 0.7", "sleep 0.8"}) game.Do(command);
    EXPECT_GT(playerX(), 10);
    game.Do("release");

    for (const char* button : {"rematchButton", "nextMatchButton"}) {
        game.Do("key f");
        game.Tap(button);
        game.WaitText("Drag to steer");
        EXPECT_NEAR(playerX(), 0, 0.1F);
        game.WaitText("1:30");
    }

    // In time an interstitial is due between two matches, and the next one waits for it.
    game.Do("advance-calendar 600");
    game.Do("key f");
    game.Tap("rematchButton");
    game.Wait("advert");
    game.Do("sleep 8");
    EXPECT_EQ(game.Ask("arcade")["state"].AsString(), "menu");
    game.Tap("advertCloseButton");
    game.WaitText("1:30");
    game.Quit();
}

}  // namespace

}  // namespace korvalen
