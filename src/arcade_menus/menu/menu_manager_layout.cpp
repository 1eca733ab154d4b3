/*
 * Builds the widget tree of the arcade menus in code and leaves handles to its parts in the menu
 * manager's fields, through which later calls change texts, pictures and visibility. BuildLayout
 * makes the canvas and passes it to one builder per topic; those for the main menu, countdown,
 * settings, debug panel and loader stand here. Buttons get lambdas that capture the manager, so it
 * has to outlive them. The main menu also hands widgets to the seasons and tournament managers, so
 * both instances must exist before the layout is built.
 */
#include "arcade_menus/menu/canvas.h"
#include "arcade_menus/menu/localized.h"
#include "arcade_menus/menu/menu_manager.h"
#include "arcade_menus/seasons/seasons_manager.h"
#include "arcade_menus/tournament/tournament_manager.h"
#include "client/gui/kit/kit.h"
#include "engine/ui/widgets/button.h"
#include "frontend/menu/widgets/notification_bubble.h"

namespace korvalen::arcade {

using namespace kit;

namespace {

// It gives the top bar its height and also places the season panel, whose top lies 250 + 64 = 314
// units below the menu's top.
constexpr float kHeadHeight = 250;
// Width of a place in the row and size of its button; the word below gets 18 more, 154 units.
constexpr float kRowButton = 136;

// A round button with a word below it, for the row along the bottom. The word is outlined, to read on every field.
Widget<ui::Button> RowButton(SceneObject& row, std::string name, std::string icon, std::string wordKey,
                             std::function<void()> onClick) {
    // The group takes the button as child 0 and the word as child 1. BuildMainMenu counts on that
    // order when it fetches the cup's word, so nothing may be added between or before them.
    const Widget place = Group(row).Width(kRowButton);
    const Widget button = Button(place, std::move(name), {.icon = std::move(icon), .isRound = true}, std::move(onClick))
                              .At(kTop)
                              .Size(kRowButton);
    Localize(Heading(place, "", "", {36}), std::move(wordKey)).At(kBottom).Size(kRowButton + 18, 50);
    // The caller gets the button and not its group; whoever wants both button and word goes up to
    // the parent.
    return button;
}

}  // namespace

// The calls also set the order of the canvas's children, from the main menu first to the loader
// last. Handlers may refer to panels that a later call builds, since they read the fields only
// when pressed.
void MenuManager::BuildLayout() {
    SceneObject& canvas = AsWidget(Object()).With<ui::Canvas>(kPortrait, 0);
    BuildMainMenu(canvas);
    BuildPreGame(canvas);
    BuildMatchScreens(canvas);
    BuildSkinsMenu(canvas);
    BuildProgressionPopups(canvas);
    BuildTournamentScreens(canvas);
    BuildTutorialPanels(canvas);
    BuildSettings(canvas);
    BuildDebugPanel(canvas);
    BuildLoader(canvas);
}

// Two nested objects: the outer one can be switched on and off as a whole, while the inner one
// carries the CanvasGroup. Unlike the popups, neither is hidden here.
void MenuManager::BuildLoader(SceneObject& canvas) {
    loader = Group(canvas, "loader");
    loaderCanvas = Group(*loader, "loaderCanvas").With<ui::CanvasGroup>();
    Backdrop(loaderCanvas->Object());
    Heading(loaderCanvas->Object(), "", "KORVALEN", {theme::kTitleText}).At(kCenter, {0, 120}).Size(900, 180);
    Spinner(loaderCanvas->Object()).At(kCenter, {0, -120}).Size(140);
}

// Besides placing the widgets, this gathers the menu's buttons in the buttons list: the car
// selector's four first, then play, then those of the bottom row.
void MenuManager::BuildMainMenu(SceneObject& canvas) {
    menuCanvas = Group(canvas, "menuCanvas").With<ui::CanvasGroup>();
    SceneObject& menu = menuCanvas->Object();

    // The top bar: level and name on the left, crowns and goals on the right.
    headHolder =
        Group(menu, "headHolder").AlongTop(kHeadHeight).Inset({theme::kMargin, theme::kMargin, theme::kMargin, 0});
    // The name's plate tucks in under the level's badge, so that no gap between them lets the stadium through.
    const Widget plate = Patch(*headHolder, "displayField", theme::kHomeTeam,
                               {.radius = 30, .gradient = 0.25F, .outline = 6, .outlineColor = theme::kInk})
                             .At(kTopLeft, {140, -8})
                             .Size(480, 96);
    // The badge is 180 wide and the plate starts at 140, so the badge covers the plate's first 40
    // units. A left inset of 64 leaves the name 24 clear of it, the same as on the right.
    displayField = Heading(plate, "displayName", "", {54}).Inset({64, 4, 24, 4});
    const Widget badge = Patch(*headHolder, "levelBadge", theme::kPanel,
                               {.radius = ui::kFullyRound, .outline = 6, .outlineColor = theme::kInk})
                             .At(kTopLeft)
                             .Size(180);
    rankFiller = RingGauge(badge, "rankFiller", theme::kConfirm, 16).Inset(4);
    playerLevelText = Heading(badge, "playerLevelText", "", {40, Align::Center, kWhite, true}).Inset({12, 8, 12, 14});

    // The level's text sizes its number in canvas units, above the word.
    TextStyle levelStyle = playerLevelText->Style();
    levelStyle.pointSize = 1;
    // SetRankText puts a line break between number and word and checks this flag; with it set
    // here, it can leave the style alone. Style() is copied above, so the changes count only after
    // SetStyle.
    levelStyle.wraps = true;
    playerLevelText->SetStyle(levelStyle);

    // The plate ends 8 + 96 = 104 below the bar's top, so a start at 116 leaves a gap of 12.
    const Widget wins = Counter(*headHolder, "totalWinCountText", "trophy").At(kTopLeft, {222, -116}).Size(300, 80);
    totalWinCountText = wins;

    crownCountText = Counter(*headHolder, "crownCountText", "crown").At(kTopRight, {0, -8}).Size(300, 88);
    coinCountText = Counter(*headHolder, "coinCountText", "ball").At(kTopRight, {0, -118}).Size(300, 88);

    // Low enough that the season's title, which stands out of the panel's top, clears the trophy's disc.
    seasonPanel = Group(menu, "seasonPanel").At(kTop, {0, -(kHeadHeight + 64)}).Size(1000, 300);
    SeasonsManager::Instance()->BuildMenuBracket(*seasonPanel);

    BuildCarSelector(menu);

    // Play, and the row of the other ways out of the menu.
    playButton = Button(menu, "playButton", {.color = theme::kMain}, [this] { OnPlayButtonPressed(); })
                     .At(kBottom, {0, 420})
                     .Size(640, 200);
    playButtonImage = &playButton->GetImage();

    // The word and its icon give way to a lock together.
    const Widget face = Row(Group(playButton->Object(), "playButtonTextObject"), {.spacing = 22}).IgnoreLayout();
    // Keeping the whole row as one object lets a single switch hide icon and word.
    playButtonTextObject = face;
    Icon(face, "play").Size(125);
    playButtonText = Localize(Heading(face, "playButtonText", "", {96}).FitWidth(), "play_button");
    // It ignores the layout and lies centred where the word is, so whoever shows it has to hide
    // playButtonTextObject as well.
    playButtonLockImageObject = Icon(playButton->Object(), "lock").At(kCenter).Size(130).IgnoreLayout().Hidden();
    // The first colour is the one the button was just built with, so entry 0 matches its look at
    // the start.
    playButtonColors = {theme::kMain, Color::Rgb(0xB46BFF)};
    buttons.push_back(playButton);

    iphoneXResponsivePanel = Row(Group(menu, "iphoneXResponsivePanel"), {.spacing = 60}).AlongBottom(220, 180);
    SceneObject& row = *iphoneXResponsivePanel;
    const Widget store = RowButton(row, "garageButton", "store", "store_button", [this] { OpenAlternateStorePanel(); });
    // This is the group around the button, so hiding it takes the word along and leaves no lone
    // caption in the row.
    garageButtonObject = store.Object().Parent();
    // The bubble hangs on the button rather than on the group, which keeps the group's children at
    // button and word.
    notifyBubble = NotificationBubble::Build(store.Object(), "notifyBubble");
    TournamentManager& tournament = *TournamentManager::Instance();
    const Widget cup =
        RowButton(row, "tournamentEnterButton", "trophy", "cup_button", [this] { OpenTournamentCanvas(); });
    tournament.tournamentEnterButton = cup;

    // Under the cup, how long today's cup has left.
    tournament.statusText = cup.Object().Parent()->Child(1).Get<ui::Text>();
    // The handle comes from child 1 of the button's group, the word that RowButton adds after the
    // button. A change of order there would make this look for a text on the wrong child.
    tournament.statusText->SetColor(theme::kMain);
    RowButton(row, "multiplayerButton", "friends", "online_button", [this] { OnMultiplayerButtonPressed(); });
    // settingsPanel is still unset at this point, as BuildSettings runs later; capturing the
    // manager and not the handle makes the press find the finished panel.
    RowButton(row, "settingsButton", "settings", "settings_button", [this] { settingsPanel->SetActive(true); });
    // Runs after the last RowButton call, because a button added to the row later would be missing
    // from the list.
    for (ui::Button* button : row.GetAllInChildren<ui::Button>()) buttons.push_back(*button);
}

void MenuManager::BuildCarSelector(SceneObject& menu) {
    // The offset x counts from the edge named by the point, so the left arrow takes a positive
    // margin and the right one a negative margin to move inwards.
    const auto arrow = [&](std::string name, std::string icon, Vec2 point, float x, std::function<void()> onClick) {
        const Widget button =
            Button(menu, std::move(name), {.icon = std::move(icon), .isRound = true}, std::move(onClick));
        buttons.push_back(button.At(point, {x, 60}).Size(140));
    };
    arrow("leftArrowButton", "back", kLeft, theme::kMargin, [this] { OnLeftArrowPressed(); });
    arrow("rightArrowButton", "next", kRightSide, -theme::kMargin, [this] { OnRightArrowPressed(); });

    // The extra 5 centres this button of 130 under the arrow of 140: from the edge, margin + 5 +
    // 65 equals margin + 70.
    colorPaletButton =
        Button(menu, "colorPaletButton", {.icon = "palette", .isRound = true}, [this] { OnColorChange(); })
            .At(kRightSide, {-theme::kMargin - 5, -130})
            .Size(130);
    colorPaletImage = &colorPaletButton->GetImage();
    buttons.push_back(colorPaletButton);
    const Widget random = Button(menu, "randomSkinButton", {.icon = "dice", .isRound = true}, [this] { RandomSkin(); });
    buttons.push_back(random.At(kLeft, {theme::kMargin + 5, -130}).Size(130));

    // What a locked car needs.
    const Widget info = RaisedPanel(menu, "storeInfoHolder").At(kTop, {0, -640}).Size(820, 200).Hidden();
    storeInfoHolder = info;
    stoteInfoHolder_questionMark = Icon(info, "question").At(kLeft, {-30, 30}).Size(110).Object();
    storeSpinnerImage = Icon(info, "lock").At(kLeft, {40, 0}).Size(120);
    storeDisplayText = Heading(info, "storeDisplayText", "", {54}).At(kTop, {60, -24}).Size(600, 70);
    storeSlider = ProgressBar(info, "storeSlider", theme::kConfirm).At(kBottom, {60, 36}).Size(600, 56);
    // Same place and size as the slider, so that the numbers lie over the bar; move or resize the
    // two together.
    storeSliderOwnNeedText = Heading(info, "storeSliderOwnNeedText", "", {40}).At(kBottom, {60, 36}).Size(600, 56);
    // The positive offset from the right side makes it stand 40 units out of the panel. It is
    // hidden on its own account, so showing the panel does not bring it up.
    const Widget rewarded = Button(info, "rewardedButton", {.icon = "video", .color = theme::kConfirm, .isRound = true},
                                   [this] { OnRewardedStoreButtonPressed(); })
                                .At(kRightSide, {40, 0})
                                .Size(120)
                                .Hidden();
    rewardedButton = rewarded;
    rewardedImage = &rewardedButton->GetImage();
    storeRewardedButton = rewarded.Object();
}

void MenuManager::BuildPreGame(SceneObject& canvas) {
    preGameCanvas = ClosedCanvas(canvas, "preGameCanvas");
    SceneObject& preGame = preGameCanvas->Object();
    countDownText = Heading(preGame, "countDownText", "", {320}).At(kTop, {0, -300}).Size(700, 400);

    const Widget tip = Panel(preGame, "tipObject").At(kBottom, {0, 150}).Size(900, 220);
    tipObject = tip;
    // The bulb takes the units from 30 to 170, so the left inset of 190 keeps the text 20 away
    // from it.
    Paragraph(tip, "tipText", "", {56}).Inset({190, 20, 40, 20});
    lightBulp = Icon(tip, "bulb").At(kLeft, {30, 0}).Size(140).Object();
}

void MenuManager::BuildSettings(SceneObject& canvas) {
    settingsPanel = Dimmer(canvas, "settingsPanel").Hidden();
    const Widget panel = PopupPanel(*settingsPanel, 860);
    Localize(PanelTitle(panel, "", ""), "settings_title");
    CloseButton(panel, "closeSettingsButton", [this] { settingsPanel->SetActive(false); });

    // Makes one settings row and returns it for its control. The fixed label width of 300 makes
    // the controls start at the same x, whatever the length of the translated word.
    const auto line = [&](std::string wordKey) {
        const Widget row = Row(Group(panel), {.spacing = 24, .horizontal = Align::Start}).Height(150);
        Localize(Label(row, "", "", {theme::kBodyText, Align::Start}), std::move(wordKey)).Width(300);
        return row;
    };
    const Widget vibration = Button(line("vibration_setting"), "vibrateButton", {.isRound = true}, [this] {
                                 OnVibratebuttonPressed();
                             }).Size(130);
    // The handle is to the icon laid over the button, not to the button's own round image.
    vibrateButtonImage = Icon(vibration, "vibrate").Inset(18).IgnoreLayout();

    const Widget dash =
        Button(line("dash_setting"), "dashSettingsButton", {.caption = "Double Tap", .textSize = 48}, [this] {
            OnDashButtonPressed();
        }).Size(380, 120);
    dashSettingsText = &dash->Caption();
    const Widget camera =
        Button(line("camera_setting"), "cameraSettingsButton", {.caption = "Static Cam", .textSize = 48}, [this] {
            OnCameraSettingsButtonPressed();
        }).Size(380, 120);
    cameraSettingsText = &camera->Caption();

    // A child of the canvas and not of settingsPanel, so it can open from the main menu while the
    // settings are closed.
    comingSoonPanel = Dimmer(canvas, "comingSoonPanel").Hidden();
    const Widget soon = PopupPanel(*comingSoonPanel, 860);
    Icon(soon, "friends").Size(170);
    Localize(Paragraph(soon, "", "", {60}), "coming_soon").FitHeight();
    Localize(Button(soon, "comingSoonOkButton", {.caption = kKeyedCaption, .color = theme::kConfirm},
                    [this] { CloseComingSoonPanel(); }),
             "ok_button")
        .Size(360, 150);
}

// Nothing opens it: the mode keeps it for the studio's own builds.
void MenuManager::BuildDebugPanel(SceneObject& canvas) {
    qdvSettingsPanel = Dimmer(canvas, "qdvSettingsPanel").Hidden();
    const Widget panel = PopupPanel(*qdvSettingsPanel, 860);
    Localize(PanelTitle(panel, "", ""), "bots_title");
    CloseButton(panel, "qdvCloseButton", [this] { CloseQDVSettings(); });
    // Makes one labelled input and ties it to a member function. The handler gets the text as
    // typed, so turning it into a number is that function's task.
    const auto field = [&](std::string name, std::string wordKey, void (MenuManager::*change)(const std::string&)) {
        const Widget input = TextField(panel, std::move(name), "").Height(110);
        LocalizeText(input->Placeholder().Object(), std::move(wordKey));
        // The member pointer is captured by value, since the parameter is gone by the time an edit
        // ends.
        input->onEndEdit.Subscribe(*this, [this, change](const std::string& text) { (this->*change)(text); });
        return input;
    };
    // The order of these calls is the order of the fields in the panel, and it differs from the
    // order of the handles in the class.
    qdvOpponentInput = field("qdvOpponentInput", "opponents_field", &MenuManager::ChangeOpponentsCount);
    qdvDefaultInput = field("qdvDefaultInput", "default_bots_field", &MenuManager::ChangeDefaultAICount);
    qdvAggressiveInput = field("qdvAggressiveInput", "aggressive_bots_field", &MenuManager::ChangeAggressiveAICount);
    qdvAggresive2Input = field("qdvAggresive2Input", "rough_bots_field", &MenuManager::ChangeAggresive2Count);
    qdvjCenterInput = field("qdvjCenterInput", "centre_bots_field", &MenuManager::ChangeCenterCount);
}

}  // namespace korvalen::arcade
