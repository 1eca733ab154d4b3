/*
 * Checks that the menus, once built and started, rest in the menu state.
 */
#include "arcade_menus/menus_fixture.h"

namespace korvalen::arcade {

namespace {

struct MainMenu : MenusScene, testing::Test {};

TEST_F(MainMenu, StandsReadyAfterTheStart) {
    EXPECT_EQ(Game().gameState, GameState::inMenu);
}

}  // namespace

}  // namespace korvalen::arcade
