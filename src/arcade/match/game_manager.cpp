/*
 * Runs a match through its states: from the menu to the pre-game, into play, to the end, and back
 * to the menu state for the next one. BeginPreGame fills the field and opens the pre-game canvas,
 * whose menus must call CountDown; the tweens do the rest, as the countdown's end calls StartMatch
 * and the match clock's end calls EndMatch. Continue, NextMatch and ReMatch then clear the field
 * and spawn the player's car afresh. The tweens have ids so that leaving a state early can kill
 * those still running.
 */
#include "arcade/match/game_manager.h"

#include <cmath>

#include "arcade/arena/arena.h"
#include "arcade/ball/ball.h"
#include "arcade/cameras/match_cameras.h"
#include "arcade/car/rocket_car.h"
#include "arcade/effects/effects.h"
#include "arcade/hooks.h"
#include "arcade/match/players_manager.h"
#include "arcade/match/rocket_manager.h"
#include "arcade/settings/localization_manager.h"
#include "arcade/settings/settings_manager.h"
#include "base/asset_store.h"
#include "base/data_node.h"
#include "base/text.h"
#include "engine/input/input_state.h"
#include "engine/math/random.h"
#include "engine/tween/tweens.h"
#include "profile/data/data_manager.h"
#include "services/ads/ads_manager.h"
#include "services/menus/tell.h"

namespace korvalen::arcade {

namespace {

constexpr char kCountDownTween[] = "count_down";
constexpr char kMatchTween[] = "start_game";
constexpr char kRespawnTween[] = "re_spawn";

constexpr int kCountDownSeconds = 3;
constexpr float kCountDownDelay = 0.6F;
constexpr float kRespawnDelay = 0.2F;
constexpr float kRematchDelay = 0.2F;

// Shows whole seconds running down to 0. The match clock counts the seconds that are left; a countdown rounds them, so
// that its 0, the "Go!", is seen for the last half second.
Tween& RunDown(GameManager& game, int seconds, void (MatchMenus::*show)(int), bool isRounded = false) {
    Scene& scene = game.GetScene();
    // Shown at once, because a caller may delay the tween and the first number would otherwise be
    // missing until it starts.
    Tell(scene, show, seconds);
    const auto length = static_cast<float>(seconds);
    return scene.GetTweens()
        .FromTo(game, length, 0, length,
                [&scene, show, isRounded](float left) {
                    // With 0.4 s left, a countdown shows 0 and the match clock still shows 1. The
                    // linear ease keeps each number up for its true time.
                    Tell(scene, show, static_cast<int>(isRounded ? std::round(left) : std::ceil(left)));
                })
        .SetEase(Ease::Linear);
}

}  // namespace

GameManager::GameManager(const DataNode& node) : content(node.As<MatchContent>()) {
    constexpr int kLargestSide = 5;
    constexpr int kLongestMatch = 3600;
    homePlayersCount = node["homePlayersCount"].AsInt(1, kLargestSide);
    awayPlayersCount = node["awayPlayersCount"].AsInt(0, kLargestSide);
    gameTime = node["gameTime"].AsInt(1, kLongestMatch);
    // Keeps the parameters just read from the node, so it must follow those reads. A match mode
    // may overwrite the live ones later, and BeginPreGame restores them from this copy for a
    // tournament.
    _tournamentMatch = *this;
}

Arena& GameManager::CurrentArena() const {
    return *Handle(Arena::Current(GetScene()));
}

void GameManager::Init() {
    const DataManager& profile = *DataManager::Instance();
    PlayersManager& players = *PlayersManager::Instance();
    players.Init();
    ApplyMarkets();
    Tell(GetScene(), &Progression::Init);
    isTutorial = SettingsManager::Instance()->tutorialOn;
    vibrateOn = profile.GetVibrateOn();

    ChangeEnvironments();
    ball->ResetBallForMenu();
    ball->SetBallWithID(profile.GetBallID());
    cameras->ShowMenu();
    LoadPhrases();

    // The menu dresses the car on the stand, which must be there first.
    gameState = GameState::inMenu;
    const int colorIndex = profile.GetColorIndex();
    // Picks an away colour that differs from the player's: index 3 gives colour 0, and index 0
    // gives colour 1. An index outside the palette also gives 1, so the palette needs at least two
    // colours.
    players.away.Wear(content.palet[colorIndex > 0 && colorIndex < std::ssize(content.palet) ? 0 : 1]);
    SpawnPlayer(false, 1);
    Tell(GetScene(), &MatchMenus::ShowMainMenu, true);
    SpinTurntable();
    // Comes after the main menu is shown, since StartTutorial closes that menu again and stops the
    // turntable.
    OfferTutorial();
}

// The store's car skins are the cars, its toppers but the first (which is none) the hats; every item has its record.
void GameManager::ApplyMarkets() {
    const AssetStore& assets = GetScene().Assets();
    DataManager& profile = *DataManager::Instance();
    markets = ReadMarketLists(assets.ReadData("arcade/store.json"), assets.ReadData("arcade/match.json")["car"]);
    content.spinnersPrefab = markets.spinnerMarketList.ApplyAllMarketSpinners(profile);
    for (const ItemType type : {ItemType::topper, ItemType::arena, ItemType::ball})
        markets.Of(type).ApplyAllItems(profile);

    // Emptied first so that applying the markets again does not list the hats twice.
    content.toppers.clear();
    const std::vector<SpinnerProduct>& toppers = markets.hatsMarketList.products;
    // The list must hold at least its first product, as stepping past the start of an empty one is
    // undefined.
    for (auto topper = std::next(toppers.begin()); topper != toppers.end(); ++topper)
        content.toppers.push_back({topper->storeID, topper->icon});

    cameras->storeCarCam->lookAt = cameras->storeHatCam->lookAt = turntable;
    cameras->storeBallCam->lookAt = ball->Object();
}

void GameManager::LoadPhrases() {
    _possibleNames = Split(GetScene().Assets().ReadText("arcade/Names.txt"), '\n');
    _possibleHails = Split(LocalizationManager::Instance()->GetLocalizedString("hail"), ',');
}

const std::string& GameManager::GetRandomName() const {
    return GetScene().GetRandom().Pick(_possibleNames);
}

const std::string& GameManager::GetRandomHail() const {
    return GetScene().GetRandom().Pick(_possibleHails);
}

// With the tutorial switched off, it is recorded as complete in the profile. RocketCar::MayDash
// reads that same record, so this is also what permits the player to dash.
void GameManager::OfferTutorial() {
    DataManager& profile = *DataManager::Instance();
    if (!isTutorial) profile.SetTutorialComplete(true);
    if (!profile.GetTutorialComplete()) return StartTutorial();

    Tell(GetScene(), &Tutorial::Dismiss);
    isTutorial = false;
}

void GameManager::Update() {
    // A shortcut that ends the match. The state check makes a second press do nothing, so it
    // cannot earn another crown.
    if (gameState == GameState::inGame && GetScene().Services().Get<InputState>().WasPressed(Key::F)) EndMatch();
}

// A tournament's rounds are all played as the scene's own match.
void GameManager::BeginPreGame(bool isTournament) {
    // The match's parameters are settled before Spawn, and the state is changed before the canvas
    // opens. Opening comes last because the menus start the countdown from within that call.
    if (isTournament) {
        static_cast<MatchParameters&>(*this) = _tournamentMatch;
    } else {
        SetCurrentMatchParameters();
    }
    Tell(GetScene(), &Progression::BeginMatch, isTournament);
    StopTurntable();
    Tell(GetScene(), &MatchMenus::CloseCanvas, Canvas::MainMenu);
    gameState = GameState::inPreGame;
    Spawn();
    Tell(GetScene(), &MatchMenus::OpenCanvas, Canvas::PreGame);
}

void GameManager::SetCurrentMatchParameters() {
    const SettingsManager& settings = *SettingsManager::Instance();
    if (settings.changeBall) ball->ChangeBall();
    // Without a current match mode, the side sizes and the length stay as they are.
    if (settings.useMatchModes && currentMatch)
        currentMatch->SetMatchMode(homePlayersCount, awayPlayersCount, gameTime);
}

void GameManager::CountDown() {
    // Play starts 3.6 seconds after this call: the delay of 0.6 and then the 3 seconds. The id
    // lets ClearField stop a countdown whose match has been left.
    RunDown(*this, kCountDownSeconds, &MatchMenus::SetCountDown, true)
        .SetDelay(kCountDownDelay)
        .SetId(kCountDownTween)
        .OnComplete([this] { StartMatch(); });
    ball->ResetBallForMatchStart();
}

void GameManager::ReSpawnCountDown(std::function<void()> onComplete) {
    Tell(GetScene(), &MatchMenus::OpenCanvas, Canvas::Respawn);
    // The callback is moved into the tween, which outlives this call. EndMatch and ClearField both
    // kill this tween, so that a car does not come back into a match that is over.
    RunDown(*this, kCountDownSeconds, &MatchMenus::SetCountDown, true)
        .SetDelay(kRespawnDelay)
        .SetId(kRespawnTween)
        .OnComplete([this, onComplete = std::move(onComplete)] {
            Tell(GetScene(), &MatchMenus::CloseCanvas, Canvas::PreGame);
            onComplete();
        });
}

// What a match and the tutorial have in common. The player's car must have been spawned, as it is
// given its name here.
void GameManager::EnterPlay() {
    cameras->ShowMatch();
    PlayersManager::Instance()->currentPlayer->name = DataManager::Instance()->GetDisplayName();
    gameState = GameState::inGame;
}

void GameManager::StartMatch() {
    // Play is entered before the cars start, because they answer collisions only in that state.
    EnterPlay();
    Tell(GetScene(), &MatchMenus::CloseCanvas, Canvas::PreGame);
    for (const Handle<RocketCar>& car : PlayersManager::Instance()->players) car->StartForce();
    // The clock's end is what ends a match in the ordinary way.
    RunDown(*this, gameTime, &MatchMenus::SetGameTimer).SetId(kMatchTween).OnComplete([this] { EndMatch(); });
    Tell(GetScene(), &MatchMenus::OpenCanvas, Canvas::InGame);
}

// Goes straight from the menu into play, without a countdown, and starts no match clock, so time
// does not end it.
void GameManager::StartTutorial() {
    isTutorial = true;
    StopTurntable();
    Tell(GetScene(), &Progression::BeginMatch, false);
    Tell(GetScene(), &MatchMenus::CloseCanvas, Canvas::MainMenu);
    EnterPlay();
    ball->SetTutorialBeginPosition();
    Tell(GetScene(), &Tutorial::TutorialStep01);
}

void GameManager::EndMatch() {
    ball->ResetBallForMenu();
    // A match can end before its clock does, and the clock would then end it a second time. A
    // pending respawn is stopped as well.
    for (const char* id : {kMatchTween, kRespawnTween}) GetScene().GetTweens().Kill(id);
    gameState = GameState::endGame;

    PlayersManager& players = *PlayersManager::Instance();
    players.StopAllPlayers();
    // The first car in the list is the one shown at the end, so the list must not be empty here.
    RocketCar& focusCar = *players.players.front();
    focusCar.Body().SetKinematic(true);
    for (const Handle<RocketCar>& car : players.players) car->HideName();

    if (auto* menus = GetScene().Services().Find<MatchMenus>()) {
        // The header is filled before its canvas opens, so that the old result is not seen. On a
        // home win this call also brings the confetti and the first of two crowns.
        menus->SetEndGameHeader(focusCar.name, focusCar);
        menus->CloseCanvas(Canvas::InGame);
        menus->CloseCanvas(Canvas::Respawn);
        menus->OpenCanvas(Canvas::EndGame);
    }
    cameras->ShowEnd(focusCar.Object());
    // Given for any finished match, won or not. From 10 crowns, a loss leaves 11 and a home win
    // 12.
    AddCrown();
}

// Crowns are stored as the profile's gold.
void GameManager::AddCrown() {
    DataManager& profile = *DataManager::Instance();
    profile.SetGold(profile.GetGold() + 1);
    Tell(GetScene(), &MatchMenus::SetCrownCount, profile.GetGold());
}

void GameManager::SpawnConfetiLoop() {
    StartRoutine(ThrowConfetti(PlayersManager::Instance()->currentPlayer->Object().Position()));
    AddCrown();
}

// The place is taken by value, since the routine runs on after its caller has returned. The
// confetti therefore stays where the car stood when it began.
Routine GameManager::ThrowConfetti(Vec3 place) {
    struct Burst {
        float across, up, pause;
    };
    static constexpr Burst kBursts[] = {{2, 7.5F, 0.2F}, {-2, 7.5F, 0.2F}, {1, 7, 0.25F},     {2, 7, 0.25F},
                                        {-2, 7, 0.25F},  {1, 7, 0.2F},     {-2, 7.5F, 0.25F}, {1, 7, 0}};
    // Eight bursts to the left and right, whose pauses add up to 1.6 seconds.
    for (const Burst& burst : kBursts) {
        PlayEffect("effects/arcade/confetti.json", place + Vec3(burst.across, burst.up, 0));
        co_await Wait(burst.pause);
    }
}

// The shared way out of a finished match; the caller chooses how progress is saved. It ends with
// the field cleared, so each caller spawns the player's car next.
void GameManager::PrepareNextMatch(void (Progression::*save)()) {
    LeaveMatch();
    Tell(GetScene(), save);
    ChangeEnvironments();
    ChangeAwayColorForNewMatch();
    ClearField();
}

void GameManager::Continue() {
    PrepareNextMatch(&Progression::SaveProgress);
    // Looked up after progress has been saved, and the panel opens only if a skin's icon comes
    // back.
    if (const std::optional<std::string> icon = markets.spinnerMarketList.CheckSkins(*DataManager::Instance()))
        Tell(GetScene(), &MatchMenus::OpenNotificationPanel, *icon);
    SpawnPlayer(false, 1);
    SpinTurntable();
    Tell(GetScene(), &MatchMenus::ShowMainMenu, false);
}

// Like Continue, but passes over the main menu and goes on to a new pre-game after a short wait.
void GameManager::NextMatch() {
    PrepareNextMatch(&Progression::SaveProgressNextMatch);
    SpawnPlayer(false, 1);
    StartRoutine(ReMatchAsync());
}

// Plays again without saving progress or changing the arena and the away colour.
void GameManager::ReMatch() {
    LeaveMatch();
    ClearField();
    SpawnPlayer(false, 1);
    StartRoutine(ReMatchAsync());
}

Routine GameManager::ReMatchAsync() {
    co_await Wait(kRematchDelay);

    // Two quick presses must not fill the field twice.
    if (gameState == GameState::inMenu) BeginPreGame(false);
}

void GameManager::LeaveMatch() {
    RocketManager::Instance()->ResetScore();
    // There may be no AdsManager, and leaving a match must work without one.
    if (AdsManager::Instance()) AdsManager::Instance()->ShowInterstitial();
}

void GameManager::ClearField() {
    cameras->ShowMenu();
    // The countdown is stopped here too, unlike in EndMatch, so that it cannot start a match from
    // the menu.
    for (const char* id : {kMatchTween, kCountDownTween, kRespawnTween}) GetScene().GetTweens().Kill(id);
    // Clears away what is left of effects such as the confetti, which PlayEffect puts under this
    // object.
    chunks->DestroyChildren();
    gameState = GameState::inMenu;
    PlayersManager::Instance()->Reset();
}

}  // namespace korvalen::arcade
