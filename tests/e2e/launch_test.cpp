/*
 * Starts the game on prepared data folders and checks how it guards the folder, reports damaged
 * files and answers bad commands.
 */
#include <gmock/gmock.h>

#include "e2e/driven_game.h"
#include "support/temporary_folder.h"

namespace korvalen {
namespace {

TEST(Launch, ADataFolderServesOneGameAtATime) {
    const TemporaryFolder folder;
    DrivenGame first(folder.Root());
    first.Do("shot " + (folder / "first.png").string());
    EXPECT_THAT(ReadFile(folder / "first.png"), testing::Optional(testing::StartsWith("\x89PNG")));

    // The second process must give up with exit code 1 while the first holds the folder. Once the
    // first has quit, a third starts normally.
    EXPECT_EQ(ChildProcess("korvalen-drive", {"--data-dir", folder.Root()}).WaitForExit(), 1);
    first.Quit();
    DrivenGame(folder.Root()).Quit();
}

TEST(Launch, ThePlayerIsToldOfADamagedProfileOrJournal) {
    for (const auto& [file, bytes] : {std::pair{"playerData.json", R"({"coin": 12)"}, {"backend.changes", "rubbish"}}) {
        const TemporaryFolder folder;
        // Written before the start, because the damage has to be found on loading: one file is
        // JSON cut short, the other no journal at all.
        WriteFileAtomically(folder / file, bytes);
        DrivenGame game(folder.Root(), {"--speed", "5"});
        game.WaitText(std::string(file) + ".damaged");
        game.Tap("_okButton");
        game.Quit();
    }
}

TEST(Launch, ABadCommandIsRefusedAndTheGameGoesOn) {
    const TemporaryFolder folder;
    DrivenGame game(folder.Root());
    for (const char* command :
         {"", "fly", "tap", "tap no_Button", "press left top", "key Hyperspace", "wait nothing 0.01"}) {
        EXPECT_THAT(game.Try(command), testing::StartsWith("error ")) << command;
    }
    game.Quit();
}

}  // namespace
}  // namespace korvalen
