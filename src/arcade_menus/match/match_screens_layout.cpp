/*
 * Builds the widgets of the match screens and stores handles to the ones that change during play,
 * so the rest of the part can fill, show and animate them without searching the scene.
 * BuildMatchScreens is the way in: it sets the colours, then builds the in-game canvas, the
 * end-of-match canvas and the popups in turn. The canvases start closed and the tweens start
 * paused; a tween's id is the link to the code that plays or pauses it. Words come from the
 * language table by key, and presses go to methods of this part, to Menu() or to GameManager. The
 * build appends to several lists, so it has to run once.
 */
#include "arcade/match/game_manager.h"
#include "arcade_menus/match/match_screens.h"
#include "arcade_menus/menu/canvas.h"
#include "arcade_menus/menu/localized.h"
#include "arcade_menus/menu/menu_manager.h"
#include "arcade_menus/seasons/seasons_manager.h"
#include "base/asset_store.h"
#include "base/data_node.h"
#include "client/gui/kit/kit.h"
#include "engine/scene/scene.h"
#include "engine/tween/tweens.h"
#include "engine/ui/widgets/button.h"

namespace korvalen::arcade {

using namespace kit;

namespace {

// Rows built up front for a side's scorers; the board has no row for a sixth. The list height
// follows from it: 5 * (74 + 10) = 420, a little more than the 410 that five rows and the four
// gaps between them fill.
constexpr int kLargestSide = 5;
// The two sides fill the board exactly: 40 + 410 + 80 for the colon + 410 + 40 = 980. A change to
// kSideWidth or to the margins of 40 has to be matched here.
constexpr float kBoardWidth = 980;
constexpr float kSideWidth = 410;
constexpr float kRowHeight = 74;
constexpr float kRowGap = 10;
constexpr float kPopSeconds = 0.35F;

// A tween of the screens that is played again by its id, built paused: it springs the object up from nothing.
void SpringTween(SceneObject& object, std::string id, float delay = 0) {
    // Several objects may share one id, as the goal letters and the rating stars do: one call by
    // id then reaches the whole group, and the delays spread it out. The callback holds a
    // reference, so the object has to live as long as the tween, which stays after it completes.
    object.GetScene()
        .GetTweens()
        .FromTo(object, 0, 1, kPopSeconds, [&object](float scale) { object.SetLocalScale(scale); })
        .SetEase(Ease::OutBack)
        .SetDelay(delay)
        .SetId(std::move(id))
        .KeepWhenComplete()
        .Pause();
}

// A side's score on the in-game canvas: a number on a plate that takes the side's colour and pops at each goal.
Widget<ui::Image> ScorePanel(SceneObject& parent, std::string name, const Color& color) {
    const Widget panel =
        Patch(parent, std::move(name), color,
              {.radius = 34, .gradient = 0.25F, .lip = 10, .gloss = 0.2F, .outline = 6, .outlineColor = theme::kInk})
            .Size(190, 140);
    SceneObject& object = panel.Object();
    // This tween carries no id, unlike those of SpringTween, so a call by id cannot play it. It
    // starts at 1.35 and shrinks to 1, which keeps the number visible from its first frame.
    object.GetScene()
        .GetTweens()
        .FromTo(object, 1.35F, 1, 0.45F, [&object](float scale) { object.SetLocalScale(scale); })
        .SetEase(Ease::OutBack)
        .KeepWhenComplete()
        .Pause();
    return panel;
}

}  // namespace

void MatchScreens::BuildMatchScreens(SceneObject& canvas) {
    // The rage colours come before the canvases because BuildInGameCanvas paints rageInside with
    // rageOffColor as it builds.
    rageOnColor = Color::Rgb(0xFF7A2F);
    rageOffColor = theme::kRaised;
    rewardedButtonColors = {theme::kConfirm, theme::kNeutral, Color::Rgb(0xB46BFF)};
    canvas.GetScene().Assets().ReadData("setup/results.json").GetOptional("listingPage", listingPage);

    BuildInGameCanvas(canvas);
    BuildEndGameCanvas(canvas);
    BuildPopups(canvas);
}

void MatchScreens::BuildInGameCanvas(SceneObject& canvas) {
    inGameCanvas = ClosedCanvas(canvas, "inGameCanvas");
    SceneObject& inGame = inGameCanvas->Object();
    // ClosedCanvas makes a screen that keeps presses from what lies behind it. This one stays open
    // during play, so it has to let them through.
    inGameCanvas->SetBlocksPointer(false);

    // The score and the clock, top centre.
    const Widget board = Row(Group(inGame, "scoreBoard"), {.spacing = 22}).At(kTop, {0, -70}).Size(800, 160);
    // The row places its children in the order they are built: home score, clock, away score. They
    // take 190 + 22 + 320 + 22 + 190 = 744 of its 800.
    homeScorePanel = ScorePanel(board, "homeScorePanel", theme::kHomeTeam);
    homeScoreText = Heading(homeScorePanel->Object(), "homeScoreText", "0", {100}).Inset({10, 0, 10, 12});
    // One slot holds two plates, the timer and the king's, which starts hidden. The slot keeps its
    // own 320 by 130, so swapping the plates does not move the score panels beside it.
    const Widget clock = Group(board).Size(320, 130);
    timerObject = Patch(clock, "timerObject", theme::kInk.WithAlpha(0.8F), {.radius = ui::kFullyRound});
    Icon(*timerObject, "clock").At(kLeft, {18, 0}).Size(84);
    inGameTimerText = Heading(*timerObject, "inGameTimerText", "00:00", {76}).Inset({100, 0, 22, 0});
    const Widget king =
        Patch(clock, "kingDisplayerObject", theme::kInk.WithAlpha(0.8F), {.radius = ui::kFullyRound}).Hidden();
    kingDisplayerObject = king;
    Icon(king, "crown").At(kLeft, {18, 0}).Size(90);
    // This text is kept by the menu and not by this part, so Menu() has to work by the time the
    // screens are built.
    Menu().kingText = Label(Group(king, "kingBanner").Inset({110, 0, 22, 0}), "kingText", "", {48});
    awayScorePanel = ScorePanel(board, "awayScorePanel", theme::kAwayTeam);
    awayScoreText = Heading(awayScorePanel->Object(), "awayScoreText", "0", {100}).Inset({10, 0, 10, 12});

    // The dash's charge, under the right thumb.
    const Widget rage = Group(inGame, "rageDisplay").At(kBottomRight, {-60, 300}).Size(250);
    rageDisplay = rage;
    rageInside =
        Patch(rage, "rageInside", rageOffColor,
              {.radius = ui::kFullyRound, .gradient = 0.3F, .gloss = 0.2F, .outline = 6, .outlineColor = theme::kInk})
            .Inset(30);
    // MenuManager::SetRageFill drives this ring; the disc inside it is a separate image with a
    // colour of its own.
    rageFiller = RingGauge(rage, "rageFiller", theme::kMain, 22);
    Icon(rageInside->Object(), "dash").Inset(38);
    Localize(Heading(rage, "", "", {46}), "dash_meter").At(kBottom, {0, -54}).Size(250, 60);
    SceneObject& rageObject = rage.Object();
    // The endless yoyo goes from 1 to 1.12 and back, 0.6 seconds a beat, once it is played by its
    // id. The callback refers to the scene object and not to the local widget, which ends with
    // this function.
    canvas.GetScene()
        .GetTweens()
        .FromTo(rageObject, 1, 1.12F, 0.3F, [&rageObject](float scale) { rageObject.SetLocalScale(scale); })
        .SetEase(Ease::InOutSine)
        .SetLoops(Tween::kEndless, Loop::Yoyo)
        .SetId("rage_mode")
        .Pause();

    BuildGoalPanel(inGame);
}

// The banner is a child of the in-game canvas, so it can be seen only while that canvas is open.
// Its coloured band is 1180 wide in a panel of 1080 and so reaches 50 past either side.
void MatchScreens::BuildGoalPanel(SceneObject& inGame) {
    constexpr float kLetterWidth = 150;
    goalPanel = Group(inGame, "goalPanel").At(kCenter, {0, 260}).Size(1080, 460).Hidden();
    goalerPanelImage = Patch(*goalPanel, "goalerPanelImage", theme::kHomeTeam,
                             {.gradient = 0.3F, .gloss = 0.15F, .outline = 8, .outlineColor = theme::kInk})
                           .At(kTop, {0, -40})
                           .Size(1180, 300);

    // The frame leaves an even border round the letters' row: 880 against 840 gives 20 at the left
    // and right, and 272 starting at 54 against 220 starting at 80 gives 26 above and below.
    goalLettersOutlineImage = Patch(*goalPanel, "goalLettersOutlineImage", kWhite, {.radius = 48, .thickness = 16})
                                  .At(kTop, {0, -54})
                                  .Size(880, 272);
    const Widget letters = Row(Group(*goalPanel, "goalLetters"), {.spacing = 16}).At(kTop, {0, -80}).Size(840, 220);
    // The index serves the delays alone and moves on inside the SpringTween call, once a letter.
    // The delays run from 0 to 0.28 seconds, so the last letter settles at 0.28 + 0.35 = 0.63. The
    // tiles fit the row: 5 * 150 + 4 * 16 = 814 of 840.
    for (int index = 0; const char* letter : {"G", "O", "A", "L", "!"}) {
        const Widget tile =
            Patch(letters, "", kWhite,
                  {.radius = 30, .gradient = 0.2F, .lip = 10, .gloss = 0.3F, .outline = 6, .outlineColor = theme::kInk})
                .Size(kLetterWidth, 200);
        Heading(tile, "", letter, {150, Align::Center, kWhite}).Inset({0, 0, 0, 14});
        goalLetterImages.push_back(*tile);
        SpringTween(tile.Object(), "goaltext", 0.07F * static_cast<float>(index++));
    }

    const Widget plate = Patch(*goalPanel, "goalerNamePlate", theme::kInk.WithAlpha(0.85F), {.radius = ui::kFullyRound})
                             .At(kBottom, {0, -6})
                             .Size(640, 100);
    Icon(plate, "ball").At(kLeft, {14, 0}).Size(80);
    goalerNameText = Heading(plate, "goalerNameText", "", {58}).Inset({104, 4, 40, 4});
}

void MatchScreens::BuildEndGameCanvas(SceneObject& canvas) {
    endGameCanvas = ClosedCanvas(canvas, "endGameCanvas");
    SceneObject& endGame = endGameCanvas->Object();
    endGameBackground = Patch(endGame, "endGameBackground", theme::kInk);

    // The result, with a glow and a cup for a win.
    const Widget top = Group(endGame, "endGameHeader").At(kTop, {0, -60}).Size(1080, 460);
    // Builds the glow of one result, hidden and with a tween id of its own, so one result can be
    // shown and played without touching the other two. Whatever is put inside the returned group
    // springs up with it, as the stars of the win do.
    const auto animation = [&](std::string name, const Color& color, std::string id) {
        const Widget glow = Group(top, std::move(name)).Hidden();
        Glow(glow, color, 820).At(kCenter, {0, 40});
        SpringTween(glow.Object(), std::move(id));
        return glow;
    };
    winAnimation = animation("winAnimation", theme::kMain.WithAlpha(0.75F), "end_win_animation");
    Icon(*winAnimation, "star").At(kCenter, {-330, 120}).Size(110);
    Icon(*winAnimation, "star").At(kCenter, {330, 120}).Size(110);
    Icon(*winAnimation, "star").At(kCenter, {-250, 250}).Size(70);
    Icon(*winAnimation, "star").At(kCenter, {250, 250}).Size(70);
    loseAnimation = animation("loseAnimation", theme::kCancel.WithAlpha(0.55F), "end_lose_animation");
    tieAnimation = animation("tieAnimation", theme::kNeutral.WithAlpha(0.7F), "end_tie_animation");
    // The cup sits beside the glows and not inside one, so showing or hiding winAnimation does not
    // switch it. It is built visible and needs a switch of its own.
    endCupIcon = Icon(top, "trophy").At(kTop, {0, 0}).Size(230).Object();
    endGameHeaderText = Heading(top, "endGameHeaderText", "", {150}).At(kBottom, {0, 40}).Size(1000, 190);

    // The header ends 60 + 460 = 520 below the top, the board runs from 540 to 1160, and the promo
    // begins at 1190. The offsets are written out one by one, so a taller board has to move what
    // comes after it.
    BuildEndGameBoard(endGame);

    // What the next wins bring.
    const Widget promo = Patch(endGame, "carPromo", theme::kInk.WithAlpha(0.8F), {.radius = ui::kFullyRound})
                             .At(kTop, {0, -1190})
                             .Size(940, 110);
    Icon(promo, "garage").At(kLeft, {20, 0}).Size(84);
    endPanelCarPromoText = Heading(promo, "endPanelCarPromoText", "", {50}).Inset({120, 6, 40, 6});

    const Widget seasonSlot = Group(endGame, "endGameSeasonSlot").At(kTop, {0, -1290}).Size(1000, 240);
    // The season bracket is built by its own manager inside this slot, so SeasonsManager has to
    // exist before the screens are built.
    SeasonsManager::Instance()->BuildEndGameBracket(seasonSlot);

    quitInfoText =
        Localize(Label(endGame, "quitInfoText", "", {theme::kSmallText, Align::Center, theme::kMutedText}), "quit_info")
            .At(kBottom, {0, 385})
            .Size(1000, 60)
            .Hidden();

    // The ways on. Each closes this canvas first.
    const Widget buttons = Row(Group(endGame, "endGameButtons"), {.spacing = 40}).AlongBottom(170, 200);
    // Shared by the quit and home buttons. It captures nothing and looks up the menu and the game
    // at the press, not at the build.
    const auto leave = [] {
        Menu().CloseEndGameCanvas();
        GameManager::Instance()->Continue();
    };
    const Widget quit =
        Localize(Button(buttons, "quitButton", {.caption = kKeyedCaption, .icon = "home"}, leave), "home_button")
            .Size(420, 150);
    quitButton = quit;
    // A handle to the text inside the button, so its word can be changed without rebuilding the
    // button.
    quitText = &quit->Caption();
    homeButton =
        Localize(Button(buttons, "homeButton", {.caption = kKeyedCaption, .icon = "home"}, leave), "home_button")
            .Size(420, 150)
            .Hidden();
    // Of the four ways on, only quit starts visible; the other three wait until they are switched
    // on. This callback and the next one hold this, so the part has to outlive its buttons.
    reMatchButton = Localize(Button(buttons, "reMatchButton",
                                    {.caption = kKeyedCaption, .icon = "rematch", .color = theme::kConfirm},
                                    [this] { OnReMatchButtonPressed(); }),
                             "rematch")
                        .Size(420, 150)
                        .Hidden();
    nextMatchButton =
        Localize(Button(buttons, "nextMatchButton", {.caption = kKeyedCaption, .icon = "play", .color = theme::kMain},
                        [this] { OnNextMatchButtonPressed(); }),
                 "next_match")
            .Size(460, 150)
            .Hidden();
}

// One builder runs twice, so both sides get the same structure and differ in corner, offset,
// colour and name prefix. The reference parameters tell it which members to fill for the side at
// hand.
void MatchScreens::BuildEndGameBoard(SceneObject& endGame) {
    const Widget board = Panel(endGame, "endGameBoard").At(kTop, {0, -540}).Size(kBoardWidth, 620);
    const auto side = [&](Vec2 point, float x, const std::string& prefix, const Color& color,
                          Handle<ui::Image>& scorePanelImage, Handle<ui::Text>& nameText, Handle<ui::Text>& scoreText,
                          std::vector<Handle<ui::Image>>& rows, std::vector<Handle<ui::Text>>& names,
                          std::vector<Handle<ui::Text>>& counts) {
        const Widget plate =
            Patch(
                board, prefix + "ScorePanelImage", color,
                {.radius = 30, .gradient = 0.25F, .lip = 10, .gloss = 0.15F, .outline = 6, .outlineColor = theme::kInk})
                .At(point, {x, -36})
                .Size(kSideWidth, 150);
        scorePanelImage = plate;
        nameText = Heading(plate, prefix + "NameText", "", {60, Align::Start}).Inset({30, 10, 150, 22});
        scoreText = Heading(plate, prefix + "ScoreBoardText", "0", {110, Align::End}).Inset({250, 0, 30, 14});

        const Widget list = Column(Group(board, prefix + "Goalers"), {.spacing = kRowGap, .vertical = Align::Start})
                                .At(point, {x, -210})
                                .Size(kSideWidth, kLargestSide * (kRowHeight + kRowGap));
        // The three lists grow in step: rows[i], names[i] and counts[i] belong to the same line.
        // In a line of 410 the name takes 24 to 190, the ball 194 to 244 and the count 250 to 392,
        // so widening one means narrowing another.
        for (int row = 0; row < kLargestSide; ++row) {
            const Widget line =
                Patch(list, "", color, {.radius = 22, .gradient = 0.15F, .outline = 4, .outlineColor = theme::kInk})
                    .Height(kRowHeight)
                    .Hidden();
            rows.push_back(*line);
            names.push_back(*Label(line, "", "", {46, Align::Start}).Inset({24, 0, 220, 4}));
            Icon(line, "ball").At(kRightSide, {-166, 0}).Size(50);
            counts.push_back(*Heading(line, "", "", {46, Align::End}).Inset({250, 0, 18, 4}));
        }
        // The note starts 10 below the top of the list and lies over the place of its first rows,
        // so it suits a list with no row shown.
        const Widget empty = Localize(EmptyNote(board, list, "ball", ""), "no_goals");
        empty.At(point, {x, -220}).Size(kSideWidth, 260);
    };
    // With the prefix "home" the objects are named homeScorePanelImage, homeNameText and so on.
    // The away side hangs from the right corner, so its margin of 40 is negative.
    side(kTopLeft, 40, "home", theme::kHomeTeam, homeScorePanelImage, homeNameText, homeScoreBoardText,
         homePlayersPanel_Images, homePlayerNames, homeGoalCounts);
    side(kTopRight, -40, "away", theme::kAwayTeam, awayScorePanelImage, awayNameText, awayScoreBoardText,
         awayPlayersPanel_Images, awayPlayerNames, awayGoalCounts);
    Heading(board, "", ":", {110}).At(kTop, {0, -36}).Size(80, 140);
}

// Four of these popups follow one pattern: a closed canvas, a dimmer over what lies behind, and a
// panel with a title. The coin strip at the end is a plain object on the menu's canvas instead,
// with no canvas group of its own.
void MatchScreens::BuildPopups(SceneObject& canvas) {
    // The revive offer runs out in three seconds.
    reviveCanvas = ClosedCanvas(canvas, "reviveCanvas");
    Dimmer(reviveCanvas->Object());
    const Widget revive = PopupPanel(reviveCanvas->Object(), 820);
    Localize(PanelTitle(revive, "", ""), "revive_title");
    const Widget dial = Group(revive).Size(300);
    reviveFiller = RingGauge(dial, "reviveFiller", theme::kConfirm, 26);
    const Widget heart = Icon(dial, "player").Inset(70);
    // CloseReviveCanvas in the menu pauses this beat by the same id, so the two strings have to
    // change together. The callback copies a pointer to the scene object, since the local widget
    // is gone by the time it runs.
    heart.Object()
        .GetScene()
        .GetTweens()
        .FromTo(heart.Object(), 1, 1.15F, 0.4F,
                [object = &heart.Object()](float scale) { object->SetLocalScale(scale); })
        .SetEase(Ease::InOutSine)
        .SetLoops(Tween::kEndless, Loop::Yoyo)
        .SetId("revive_heart")
        .Pause();
    Localize(Paragraph(revive, "", "", {theme::kBodyText}), "revive_text").FitHeight();
    reviveWatchLaterButton = Localize(Button(revive, "reviveWatchLaterButton",
                                             {.caption = kKeyedCaption, .icon = "video", .color = theme::kConfirm},
                                             [this] { OnReviveButtonPressed(); }),
                                      "revive_button")
                                 .Size(460, 150);
    // It has the size, colour and word of the button above, and another icon. Both handlers end in
    // OnReviveButtonPressed, so a change there affects both buttons.
    reviveNoadsButton = Localize(Button(revive, "reviveNoadsButton",
                                        {.caption = kKeyedCaption, .icon = "plus", .color = theme::kConfirm},
                                        [this] { OnReviveButtonPressedNoAds(); }),
                                 "revive_button")
                            .Size(460, 150)
                            .Hidden();

    // Out of the match.
    playerDiesInstantCanvas = ClosedCanvas(canvas, "playerDiesInstantCanvas");
    Dimmer(playerDiesInstantCanvas->Object());
    const Widget out = PopupPanel(playerDiesInstantCanvas->Object(), 860);
    Localize(PanelTitle(out, "", ""), "knocked_out_title");
    Icon(out, "warning").Size(160);
    playerDiesInstantHeader = Paragraph(out, "playerDiesInstantHeader", "", {60}).FitHeight();
    playerDiesInstantRankText = Heading(out, "playerDiesInstantRankText", "", {64}).Height(90);
    // The match may end while this panel is still open, so its state is asked at the press. The
    // panel closes either way, and EndMatch is called only for a match that is still running.
    const auto leaveMatch = [] {
        Menu().ClosePlayerDiesInstantCanvas();
        if (GameManager::Instance()->IsMatchRunning()) GameManager::Instance()->EndMatch();
    };
    Localize(Button(out, "playerDiesOkButton", {.caption = kKeyedCaption, .color = theme::kConfirm}, leaveMatch),
             "ok_button")
        .Size(360, 150);

    // Asked once, after a win.
    rateUsCanvas = ClosedCanvas(canvas, "rateUsCanvas");
    Dimmer(rateUsCanvas->Object());
    const Widget rate = PopupPanel(rateUsCanvas->Object(), 860);
    Localize(PanelTitle(rate, "", ""), "rate_us_title");
    const Widget stars = Row(Group(rate), {.spacing = 14}).Height(150);
    for (int star = 0; star < 5; ++star) {
        // The stars start 0.08 seconds apart, the last at 0.32, and it settles at 0.67.
        // CloseRateUsPanel pauses them by this id.
        const Widget icon = Icon(stars, "star").Size(130);
        SpringTween(icon.Object(), "rate_us_pop", 0.08F * static_cast<float>(star));
    }
    Localize(Paragraph(rate, "", "", {theme::kBodyText}), "rate_us_text").FitHeight();
    const Widget answers = Row(Group(rate), {.spacing = 40}).Height(160);
    Localize(Button(answers, "rateUsLaterButton", {.caption = kKeyedCaption}, [] { Menu().CloseRateUsPanel(); }),
             "later_button")
        .Size(300, 150);
    Localize(Button(answers, "rateUsButton", {.caption = kKeyedCaption, .icon = "star", .color = theme::kConfirm},
                    [this] { OnRateUsButtonPressed(); }),
             "rate_button")
        .Size(340, 150);

    disqualifyCanvas = ClosedCanvas(canvas, "disqualifyCanvas");
    Dimmer(disqualifyCanvas->Object());
    const Widget disqualified = PopupPanel(disqualifyCanvas->Object(), 860);
    Localize(PanelTitle(disqualified, "", ""), "disqualified_title");
    Icon(disqualified, "warning").Size(160);
    Localize(Paragraph(disqualified, "", "", {theme::kBodyText}), "disqualified_text").FitHeight();
    Localize(Button(disqualified, "disqualifyOkButton", {.caption = kKeyedCaption, .color = theme::kConfirm},
                    [] { Menu().CloseDisqualifyPanel(); }),
             "ok_button")
        .Size(360, 150);

    // Slides in from the left, and out again.
    const Widget coins = Patch(canvas, "doubleCoinPanel", theme::kPanel,
                               {.radius = ui::kFullyRound, .gradient = 0.2F, .outline = 6, .outlineColor = theme::kInk})
                             .At(kTop, {-1000, -420})
                             .Size(640, 130)
                             .Hidden();
    doubleCoinPanel = coins;
    // The place where the strip waits, read back from the layout so that a slide can return to it
    // and the -1000 is written once. Centred there and 640 wide, the strip ends at -680, which
    // hides it on a canvas up to 1360 wide.
    _doubleCoinRestX = coins.GetRect().AnchoredPosition().x;
    Icon(coins, "coin").At(kLeft, {20, 0}).Size(100);
    doubleCoinPanelText =
        Heading(coins, "doubleCoinPanelText", "", {64, Align::Center, kWhite, true}).Inset({130, 6, 40, 6});
}

}  // namespace korvalen::arcade
