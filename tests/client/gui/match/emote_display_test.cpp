/*
 * Feeds emotes to a display, draws frame after frame, and compares what is on screen with times
 * and scales worked out by hand. One test records when each sender's name was last visible, which
 * shows how queued emotes share the time. The other samples the scales of picture and name against
 * the curve the fixture passed in. The display and its clock live for a whole test, so cases in
 * one test follow each other on the same display.
 */
#include "client/gui/match/emote_display.h"

#include <cmath>

#include <gmock/gmock.h>

#include "client/gui/kit/containers.h"
#include "engine/scene/scene.h"
#include "engine/ui/test_screen.h"
#include "engine/ui/widgets/image.h"

namespace korvalen {
namespace {

struct EmoteDisplayTest : testing::Test, TestScreen {
    const EaseCurve overshoot{{{0, 0}, {0.5F, 1.5F}, {1, 1}}};
    EmoteDisplay& display = EmoteDisplay::Build(kit::Group(scene.Root()).With<ui::Canvas>(kit::kLandscape), "emotes",
                                                kit::kLeft, overshoot);

    // The tenth of a second at which each sender's name leaves the screen, of emotes sent at the given seconds.
    std::map<std::string, int> TimesGone(const std::vector<std::pair<float, std::string>>& sent) {
        std::map<std::string, int> gone;
        auto next = sent.begin();
        for (float now = 0; now < 8; now += kFrameSeconds) {
            // The list must be in order of time, because the walk stops at the first emote that is
            // still to come.
            for (; next != sent.end() && next->first <= now; ++next)
                display.Enqueue({"emotes/red/emote_1.svg", next->second});
            RunFrame();
            // Each frame overwrites the time of the names it still shows, so what remains is the
            // last sight of each, rounded to a tenth: a last sight at 2.98 seconds gives 30.
            for (const std::string& sender : inspector.VisibleTexts()) gone[sender] = std::lround(now * 10);
        }
        return gone;
    }
};

TEST_F(EmoteDisplayTest, ALoneEmoteStaysThreeSecondsAndTheFirstHoldToFindNothingLeftHidesTheDisplay) {
    using Gone = std::map<std::string, int>;
    const struct {
        std::vector<std::pair<float, std::string>> sent;
        Gone gone;
    } cases[] = {
        {{{0, "ann"}}, {{"ann", 30}}},
        {{{0, "ann"}, {0.2F, "bob"}}, {{"ann", 10}, {"bob", 30}}},
        {{{0, "ann"}, {0.2F, "bob"}, {0.4F, "cat"}}, {{"ann", 10}, {"bob", 20}, {"cat", 40}}},
        {{{0, "ann"}, {2, "bob"}}, {{"ann", 20}, {"bob", 50}}},
        {{{0, "ann"}, {1.5F, "bob"}}, {{"ann", 15}, {"bob", 30}}},
        {{{0, "ann"}, {0.2F, "bob"}, {2.5F, "cat"}}, {{"ann", 10}, {"bob", 25}, {"cat", 40}}},
    };
    // The cases share one display. Each run lasts 8 seconds and the latest name goes at 5, so the
    // next case starts on an empty display.
    for (const auto& [sent, gone] : cases) {
        EXPECT_EQ(TimesGone(sent), gone) << sent.size() << " sent, the last at " << sent.back().first;
    }
}

TEST_F(EmoteDisplayTest, ThePictureAndThenTheNamePopInAlongTheAuthoredCurve) {
    display.Enqueue({"emotes/blue/emote_4.svg", "ann"});
    const SceneObject& image = *scene.Root().Find("emotes_Image");
    const SceneObject& name = *scene.Root().Find("emotes_Text");
    EXPECT_EQ(image.Get<ui::Image>()->Picture(), "emotes/blue/emote_4.svg");

    const auto scalesAfter = [&](float seconds) {
        RunFor(seconds);
        return std::pair(image.LocalScale().x, name.LocalScale().x);
    };
    // Both pop-ins last half a second, the name's starting 0.2 seconds after the picture's. At
    // 0.25 seconds the picture is at 0.25 / 0.5 = 0.5 of the curve and the name at 0.05 / 0.5 =
    // 0.1.
    const auto [imageEarly, nameEarly] = scalesAfter(0.25F);
    EXPECT_NEAR(imageEarly, overshoot.Evaluate(0.5F), 0.05F);
    EXPECT_NEAR(nameEarly, overshoot.Evaluate(0.1F), 0.05F);
    // The clock runs on from the first sample, so this one is taken at 0.45 seconds: 0.9 for the
    // picture, 0.5 for the name.
    const auto [imageLate, nameLate] = scalesAfter(0.2F);
    EXPECT_NEAR(imageLate, overshoot.Evaluate(0.9F), 0.05F);
    EXPECT_NEAR(nameLate, overshoot.Evaluate(0.5F), 0.05F);
}

}  // namespace
}  // namespace korvalen
