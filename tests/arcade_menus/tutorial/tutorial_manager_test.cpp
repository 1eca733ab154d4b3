/*
 * Plays the tutorial through the whole game, mostly with pointer input, and checks the panels,
 * goals and saved progress it leaves behind. FirstMatch sets up the settings and profile before
 * starting the game, so the tutorial begins on its own. The tests then touch, steer or move
 * bodies, and wait for the step number or a panel to change. ExpectBackInTheMenuForGood holds the
 * end state shared by finishing, skipping and having done it before.
 */
#include "arcade_menus/tutorial/tutorial_manager.h"

#include "arcade/settings/remote_manager.h"
#include "arcade_menus/menu/canvas.h"
#include "arcade_menus/menus_fixture.h"
#include "engine/physics/rigid_body.h"
#include "engine/ui/widgets/image.h"
#include "engine/ui/widgets/text.h"

namespace korvalen::arcade {

namespace {

// A new player's first start with the tutorial switched on.
struct FirstMatch : MenusScene, testing::Test {
    explicit FirstMatch(bool isDone = false) : MenusScene(Unstarted{}) {
        // Both switches and the profile must be set before Start, which is why the base is built
        // with Unstarted: the tutorial has to find them in place when the game starts.
        Settings().tutorialOn = RemoteManager::Instance()->tutorialOn = true;
        profile.SetTutorialComplete(isDone);
        Start();
    }

    static TutorialManager& Teacher() { return *TutorialManager::Instance(); }
    static Arena& Field() { return Game().CurrentArena(); }

    // Well below the cards and the skip button.
    Vec2 Finger() const { return {screen.pixels.x / 2, screen.pixels.y * 0.8F}; }

    void Touch() {
        input.PressPointer(kMousePointer, Finger());
        input.ReleasePointer(kMousePointer, Finger());
        Deliver();
    }

    // Steers for a while, which charges the dash, and lets go.
    void SteerAndLetGo(float seconds) {
        // The press lands at 0.8 of the screen height and the drag goes to 0.6, so on a screen 720
        // high the finger moves from 576 to 432. Time passes only through the delivered frames,
        // and the half second after the release lets the dash play out.
        input.PressPointer(kMousePointer, Finger());
        Deliver();
        const Vec2 dragged = Finger() + Vec2(0, -screen.pixels.y * 0.2F);
        for (float held = 0; held < seconds; held += kFrameSeconds) {
            input.MovePointer(kMousePointer, dragged);
            Deliver();
        }
        input.ReleasePointer(kMousePointer, dragged);
        Deliver();
        RunFor(0.5F);
    }

    // Names come back in the order of this list, not in the order they appeared, so each
    // expectation must keep that order, with the skip button last. A panel that is not listed here
    // goes unnoticed.
    std::vector<std::string> PanelsShown() {
        std::vector<std::string> shown;
        for (const char* name : {"tutorialPanel01", "tutorialPanel01A", "tutorialPanel02", "tutorialPanel03",
                                 "tutorialPanel04", "tutorialPanel05", "dashCountPanel", "skipTutorialButton"}) {
            if (IsVisible(name)) shown.emplace_back(name);
        }
        return shown;
    }

    using Shown = std::vector<std::string>;

    // Whether each goal takes the ball.
    static std::pair<bool, bool> OpenGoals() {
        // A goal counts as open only if it is there itself and the gate in front of it is gone.
        // The pair is home first, then away.
        const auto isOpen = [](const Handle<SceneObject>& goal, const Handle<SceneObject>& gate) {
            return goal->IsActiveInHierarchy() && !gate->IsActiveInHierarchy();
        };
        return {isOpen(Field().homeTutorialKaleGO, Field().homeTutorialCollider),
                isOpen(Field().awayTutorialKaleGO, Field().awayTutorialCollider)};
    }

    void ExpectBackInTheMenuForGood() {
        EXPECT_EQ(PanelsShown(), Shown{});
        EXPECT_EQ(OpenGoals(), std::pair(true, true));
        EXPECT_EQ(Game().gameState, GameState::inMenu);
        EXPECT_FALSE(Game().isTutorial);
        EXPECT_TRUE(IsOpen(Menu().menuCanvas));
        EXPECT_TRUE(profile.GetTutorialComplete());
        EXPECT_FALSE(Teacher().Object().IsActiveInHierarchy());
    }
};

struct Returning : FirstMatch {
    Returning() : FirstMatch(true) {}
};

TEST_F(FirstMatch, TeachesSteeringTheDashAndScoringByRealTouches) {
    EXPECT_EQ(Game().gameState, GameState::inGame);
    EXPECT_EQ(PanelsShown(), (Shown{"tutorialPanel01", "skipTutorialButton"}));
    EXPECT_EQ(OpenGoals(), std::pair(false, false));

    Touch();
    EXPECT_EQ(PanelsShown(), (Shown{"tutorialPanel01A", "skipTutorialButton"}));

    // Driving to the ball.
    Place(Player().Body(), {0, 1, 30});
    // The second step is reached by the player's position alone, so moving the body stands in for
    // the drive.
    ASSERT_TRUE(RunUntil([&] { return Teacher().tutorialStep == 2; }, 2));
    EXPECT_EQ(PanelsShown(), (Shown{"tutorialPanel02", "skipTutorialButton"}));

    // Letting go too soon makes no dash, and asks for the meter to be filled.
    SteerAndLetGo(0.1F);
    // The step moves on even though no dash was made, and the count stays at 0.
    EXPECT_EQ(Teacher().tutorialStep, 3);
    EXPECT_EQ(Teacher().tutorialDashCount, 0);
    EXPECT_EQ(PanelsShown(), (Shown{"tutorialPanel03", "dashCountPanel", "skipTutorialButton"}));

    // A full meter leads back to the dash; the first dash counts 1, the second opens the goal.
    for (const char* count : {"1/3", "2/3"}) {
        SteerAndLetGo(1);
        EXPECT_EQ(Menu().dashCountText->GetText(), count);
    }
    EXPECT_EQ(Teacher().tutorialStep, 4);
    EXPECT_EQ(PanelsShown(), (Shown{"tutorialPanel04", "skipTutorialButton"}));
    // Only the away goal opens, so the ball can score in just one place.
    EXPECT_EQ(OpenGoals(), std::pair(false, true));

    Place(TheBall().Body(), Field().awayTutorialKaleGO->Position());
    ASSERT_TRUE(RunUntil([&] { return IsVisible("tutorialPanel05"); }, 2));
    EXPECT_EQ(PanelsShown(), Shown{"tutorialPanel05"});
    // Completion is saved while the last panel is still up, before the menu returns, so leaving at
    // this point does not bring the tutorial back.
    EXPECT_TRUE(profile.GetTutorialComplete());

    ASSERT_TRUE(Reaches(GameState::inMenu, 5));
    ExpectBackInTheMenuForGood();
}

TEST_F(FirstMatch, SkippingTheRageStepRestoresBothGoalsAndLeavesNoPanel) {
    Touch();
    // The steps are called directly to get to the third one without playing, and the dash counter
    // is switched on by hand so that the skip has one more panel to clear.
    Teacher().TutorialStep02();
    Teacher().TutorialStep03();
    Menu().dashCountPanel->SetActive(true);
    Tap("skipTutorialButton");
    RunFor(0.2F);
    ExpectBackInTheMenuForGood();

    // The next match has both goals.
    Tap("playButton");
    EXPECT_EQ(PanelsShown(), Shown{});
}

TEST_F(Returning, APlayerWhoHasDoneItGoesStraightToTheMenuWithTheDash) {
    ExpectBackInTheMenuForGood();
    EXPECT_TRUE(Teacher().IsTutorialDashOn());
}

}  // namespace

}  // namespace korvalen::arcade
