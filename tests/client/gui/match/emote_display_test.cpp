#include "client/gui/match/emote_display.h"

#include <cmath>

#include <gmock/gmock.h>

#include "client/gui/kit/containers.h"
#include "engine/ui/test_screen.h"

namespace korvalen {
namespace {

struct EmoteDisplayTest : testing::Test, TestScreen {
    EmoteDisplay& display =
        EmoteDisplay::Build(kit::Group(scene.Root()).With<ui::Canvas>(kit::kLandscape), "emotes", kit::kLeft);

    // The tenth of a second at which each sender's name leaves the screen, of emotes sent at the given seconds.
    std::map<std::string, int> TimesGone(const std::vector<std::pair<float, std::string>>& sent) {
        std::map<std::string, int> gone;
        auto next = sent.begin();
        for (float now = 0; now < 8; now += kFrameSeconds) {
            for (; next != sent.end() && next->first <= now; ++next) display.Enqueue({1, next->second, kWhite});
            RunFrame();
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
    for (const auto& [sent, gone] : cases) {
        EXPECT_EQ(TimesGone(sent), gone) << sent.size() << " sent, the last at " << sent.back().first;
    }
}

}  // namespace
}  // namespace korvalen
