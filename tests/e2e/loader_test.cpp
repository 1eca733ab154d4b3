#include <gmock/gmock.h>

#include "e2e/online_world.h"

namespace korvalen {
namespace {

struct LoaderBar : testing::Test, OnlineWorld {
    // The percentage under the bar.
    static int Percent(DrivenGame& game) {
        for (const std::string& text : game.Texts()) {
            if (text.size() > 1 && text.back() == '%') return std::stoi(text);
        }
        throw std::runtime_error("the loader shows no percentage");
    }
};

// On the stepped clock, so that a wait for the server takes no time of the game's that the test does not give it.
TEST_F(LoaderBar, AfterAWaitForTheServerTheBarStandsStillUntilTheMenuIsFilled) {
    KillServer();
    const Player game = Launch("ann", {"--stepped"});
    game->WaitText("Trying to connect server...");
    game->Do("sleep 1");
    const int held = Percent(*game);
    ASSERT_LT(held, 90);

    StartServer();
    // The step that fills the menu plays the bar again, which may move it on in the same frame.
    game->WaitText("Displaying player informations...");
    EXPECT_LE(Percent(*game), held + 1);
    game->Do("sleep 0.5");
    EXPECT_GT(Percent(*game), held + 1);
    game->WaitGone("loader_Canvas");
    game->Quit();
}

TEST_F(LoaderBar, AServerWhoseCertificateIsNotTheOneGivenIsToldOfAndWaitedFor) {
    const ServerEndpoint wrong{Endpoint().address, std::string(64, 'a')};
    const Player game = Launch(wrong, "ann");
    game->WaitText("The server's certificate is not the one given.");
    game->Wait("loader_Canvas");
    game->Quit();
}

}  // namespace
}  // namespace korvalen
