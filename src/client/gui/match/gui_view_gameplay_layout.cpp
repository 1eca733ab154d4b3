/*
 * Builds the widgets of the match screen and keeps those that change later in the view's handles.
 * The goal banner's whole animation is also prepared here, as a paused sequence that waits for the
 * first goal.
 */
#include "client/gui/kit/kit.h"
#include "client/gui/match/emote_display.h"
#include "client/gui/match/emote_panel.h"
#include "client/gui/match/gui_view_gameplay.h"
#include "client/gui/match/match_controls.h"
#include "engine/math/rotation.h"
#include "engine/scene/scene.h"
#include "engine/tween/tweens.h"

namespace korvalen {

using namespace kit;

void GUIViewGameplay::BuildLayout() {
    _controls = MatchControls::Build(Object(), _input);
    BuildScoreboard();
    BuildGoalBanner();
    // The pictures are loaded before the displays and the panel are built, since these take their
    // curve and their sprites from them.
    _emotePictures = EmotePictures::Load(GetScene().Assets());
    _emojiDisplayHome = EmoteDisplay::Build(Object(), "emojiDisplayHome", kLeft, _emotePictures.emojiAnimCurve);
    _emojiDisplayAway = EmoteDisplay::Build(Object(), "emojiDisplayAway", kRightSide, _emotePictures.emojiAnimCurve);
    _emotePanel = EmotePanel::Build(Object(), _emotePictures.emojiSprites);
}

void GUIViewGameplay::BuildScoreboard() {
    // The order of adding is the order in the row: own score, clock, other score. With the gaps
    // they take 180 + 10 + 330 + 10 + 180 = 710 of the 760 units.
    const Widget board = Row(Group(Object(), "scoreboard").At(kTop, {0, -28}).Size(760, 156), {.spacing = 10});
    const auto addScore = [&](const char* name, Handle<ui::Image>& plate, Handle<ui::Text>& score) {
        plate = Patch(board, "", kWhite, ButtonShape()).Size(180, 156);
        // The plate's handle is filled first, because the number hangs on the plate's object.
        score = Heading(plate->Object(), name, "0", {104}).Inset({0, 0, 0, 12});
    };
    addScore("_scoreA", _scoreBoardA, _scoreA);
    // The clock has a panel of its own, which LazyInit reaches as the text's parent to hide both
    // together.
    _time = Heading(Panel(board).Size(330, 128), "_time", "", {80}).Inset({0, 0, 0, 10});
    addScore("_scoreB", _scoreBoardB, _scoreB);
}

void GUIViewGameplay::BuildGoalBanner() {
    // Pivot has to follow At, which sets the pivot as well. With it in the centre the banner
    // shrinks about its middle.
    const Widget banner = Group(Object(), "_goalTextPanel").At(kTop, {0, -430}).Size(1100, 420).Pivot(kCenter).Hidden();
    const Widget ribbon = Patch(banner, "_goalerImage", kWhite, ButtonShape(30)).At(kBottom).Size(820, 132);
    const Widget shout =
        Heading(banner, "", "GOAL!", {.size = 280, .color = theme::kMain}).At(kCenter, {0, 70}).Size(1100, 340);
    Icon(ribbon, "ball").At(kLeft, {-40, 4}).Size(160);
    _goalTextPanel = banner;
    _goalerImage = ribbon;
    _goalerName = Heading(ribbon, "_goalerName", "").Inset({130, 0, 50, 12});

    // It bursts in, and then steps back to leave the replay some room.
    banner->SetLocalRotation(AngleAxis(4, kForward));
    // Both parts start out collapsed, as the tweens name only the scale they end at.
    shout.Object().SetLocalScale(0);
    ribbon.Object().SetLocalScale({0, 1, 1});
    // The shout grows for 0.7 seconds, with the ribbon opening from 0.15 to 0.5. After a rest
    // until 1.5 the banner halves and moves, done at 1.8, well within the four seconds it is
    // shown. The finished sequence is kept so that the next goal can restart it.
    GetScene()
        .GetTweens()
        .NewSequence(*this)
        .Append(tween::Scale(shout, 1, 0.7F).SetEase(Ease::OutElastic))
        .Join(tween::Scale(ribbon, 1, 0.35F).SetEase(Ease::OutBack).SetDelay(0.15F))
        .AppendInterval(0.8F)
        .Append(tween::Scale(banner, 0.5F, 0.3F))
        .Join(tween::MoveLocalY(banner, 130, 0.3F))
        .SetId(kBannerTween)
        .KeepWhenComplete()
        .Pause();
}

}  // namespace korvalen
