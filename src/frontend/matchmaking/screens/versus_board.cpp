/*
 * Builds the versus screen once and rearranges it for each team size. Build makes the two halves,
 * seats for the largest team on both sides, the badge and a transparent flash. Arrange then shows
 * and places as many seats as are needed and keeps the team size, which SeatOf checks, so it has
 * to run before seats are looked up by slot.
 */
#include "frontend/matchmaking/screens/versus_board.h"

#include "client/gui/kit/kit.h"
#include "engine/animation/animator.h"
#include "engine/math/rotation.h"
#include "engine/tween/tweens.h"
#include "engine/ui/widget_tweens.h"
#include "frontend/matchmaking/room/matchmaking_teams.h"

namespace korvalen {

using namespace kit;

namespace {

// Where the right-hand team stands, from the middle of the screen, by team size. The other team mirrors it.
struct Formation {
    float scale;
    std::array<Vec2, MatchSetup::kLargestTeam> places;
};

// Indexed by team size less one. A team of two takes the second row: scale 1, with seats at (580,
// 230) and (900, -300) on the right, and at (-580, 230) and (-900, -300) on the left.
constexpr std::array<Formation, MatchSetup::kLargestTeam> kFormations{{
    {1.5F, {{{720, 10}}}},
    {1.0F, {{{580, 230}, {900, -300}}}},
    {0.82F, {{{480, 0}, {975, 310}, {975, -310}}}},
}};

// A half of the screen, cut off at a slant. It is oversized, so that it reaches the corners of any window.
void BuildSide(SceneObject& parent, const Color& color, float direction) {
    constexpr Vec2 kSize{2400, 2600};
    // The slant comes from turning this sizeless group in the middle, so that everything in it
    // tilts about one point and both halves get the same slope.
    const Widget hinge = Group(parent).At(kCenter).Size(0);
    hinge.Object().SetLocalRotation(AngleAxis(-10, kForward));
    const Vec2 innerEdge = direction < 0 ? kRightSide : kLeft;
    const Widget side = Patch(hinge, "", ui::Shade(color, 0.12F), {.bottomColor = ui::Shade(color, -0.62F)});
    side.At(innerEdge).Size(kSize.x, kSize.y);
    // The offsets lead away from the middle: 130 stays 130 on the right and becomes -130 on the
    // left.
    for (const auto& [offset, width] : {std::pair{130.0F, 60.0F}, {560.0F, 260.0F}, {1080.0F, 90.0F}}) {
        Patch(hinge, "", kWhite.WithAlpha(0.07F)).At(innerEdge, {direction * offset, 0}).Size(width, kSize.y);
    }
    Patch(hinge, "", theme::kInk).At(innerEdge).Size(20, kSize.y);
    Patch(hinge, "", kWhite).At(innerEdge).Size(8, kSize.y);
}

Widget<> BuildBadge(SceneObject& parent) {
    const Widget badge = Group(parent, "vsBadge").At(kCenter, {0, 20}).Size(440);
    Picture(badge, "", "pictures/versus_burst.svg").With<Spin>(-14.0F);
    Heading(badge, "", "VS", {190}).Inset({0, 0, 0, 12}).With<Pulse>();
    return badge;
}

}  // namespace

VersusBoard& VersusBoard::Build(SceneObject& parent) {
    const Widget board = Group(parent, "versusBoard").BlockPointer().With<VersusBoard>();
    BuildSide(board, theme::kHomeTeam, -1);
    BuildSide(board, theme::kAwayTeam, 1);
    for (int team = 0; team < MatchSetup::kTeamCount; ++team) board->BuildSeats(board, team);
    const Widget badge = BuildBadge(board);
    board->BuildAnimator(badge, Patch(board, "flash", kWhite.WithAlpha(0)));
    return *board;
}

void VersusBoard::BuildSeats(SceneObject& parent, int team) {
    for (Handle<Seat>& seat : _seats[team]) seat = Seat::Build(Group(parent, "seat"), team == 0);
}

void VersusBoard::BuildAnimator(SceneObject& badge, SceneObject& flash) {
    ui::Image& light = *flash.Get<ui::Image>();
    const auto rest = [&](Sequence&) {
        badge.SetLocalScale(1);
        light.SetAlpha(0);
    };
    // The steps follow one another: the badge swells, drops back to slightly over its resting
    // size, then the flash flares and fades, 0.22 + 0.14 + 0.04 + 0.35 = 0.75 seconds together.
    const auto clash = [&](Sequence& clip) {
        clip.Append(tween::Scale(badge, 2.2F, 0.22F))
            .Append(tween::Scale(badge, 1.12F, 0.14F).SetEase(Ease::InQuad))
            .Append(tween::Fade(light, 0.6F, 0.04F))
            .Append(tween::Fade(light, 0, 0.35F));
    };
    _vsAnimator = Object()
                      .Add<Animator>()
                      .AddState("waiting", rest)
                      .AddState("countdown", clash)
                      .AddTransition({.from = "waiting", .to = "countdown", .trigger = "countdown"});
}

void VersusBoard::Arrange(int playersPerTeam) {
    _playersPerTeam = playersPerTeam;
    for (int team = 0; team < MatchSetup::kTeamCount; ++team) {
        // Goes over the seats past the team size too, so that those left from a larger arrangement
        // are reset and hidden.
        for (int position = 0; position < MatchSetup::kLargestTeam; ++position) {
            Seat& seat = SeatAt(team, position);
            seat.Reset();
            seat.Object().SetActive(position < playersPerTeam);
            // For a team size of 0 every seat leaves here, so the lookup below is not reached with
            // index -1.
            if (position >= playersPerTeam) continue;

            const Formation& formation = kFormations.at(playersPerTeam - 1);
            seat.Object().SetLocalScale(formation.scale);
            ui::RectOf(seat.Object()).SetAnchoredPosition(formation.places[position] * Vec2(team == 0 ? -1 : 1, 1));
        }
    }
}

// After HideSeats the team size is 0, so this returns null for each slot until Arrange is given a
// size again.
VersusBoard::Seat* VersusBoard::SeatOf(const MatchmakingTeams& teams, int slot) const {
    const int team = teams.PlayerIndexToTeam(slot);
    const int position = teams.PlayerIndexToPosition(slot);
    return team < MatchSetup::kTeamCount && position < _playersPerTeam ? &SeatAt(team, position) : nullptr;
}

void VersusBoard::PlayCountdown() {
    _vsAnimator->SetTrigger("countdown");
}

}  // namespace korvalen
