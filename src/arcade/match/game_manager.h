#pragma once

#include <functional>

#include "arcade/match/match_content.h"
#include "arcade/match/match_mode.h"
#include "arcade/store/spinner_market_list.h"
#include "engine/scene/singleton.h"

namespace korvalen::arcade {

class Arena;
class Ball;
class MatchCameras;
class Progression;
class RocketCar;

enum class GameState { inMenu, inPreGame, inGame, endGame, goal };
enum class GameMode { KingOfTheHill, Crown, BattleRoyale };
enum class Haptic { LightImpact, MediumImpact, HeavyImpact };

struct MatchParameters {
    int homePlayersCount = 1;  // with the local car
    int awayPlayersCount = 1;
    int gameTime = 0;  // seconds
};

// Runs the mode: from the menu through the countdown, the timed match and its end, and back or into another match.
class GameManager final : public Singleton<GameManager>, public IManager, public MatchParameters {
public:
    explicit GameManager(const DataNode& node);

    // Enters the mode, once the scene stands and the texts are loaded.
    void Init() override;

    // What a play button does. The pre-game screen then calls CountDown.
    void BeginPreGame(bool isTournament);
    void SetCurrentMatchParameters();
    void CountDown();
    void StartMatch();
    void StartTutorial();
    void EndMatch();
    void SpawnConfetiLoop();
    void ReSpawnCountDown(std::function<void()> onComplete);

    // The three ways out of the end screen.
    void Continue();
    void NextMatch();
    void ReMatch();

    void Spawn();
    void SpawnAI(const Vec3& position, bool isHome);
    void SpawnPlayer(bool move, float scaleRatio);
    void SpawnTryPlayer(bool move, int skinId);

    // Moves the angle on to the next of so many places on a ring round the centre, and draws a colour for it.
    void GetPos(Vec3& position, float& angle, int count, int& colorIndex) const;

    void ChangeEnvironments();
    void ChangeAwayColorForNewMatch();
    void ChangeGoalColors();
    void ChangePlayerColor(int index);

    const std::string& GetRandomName() const;
    const std::string& GetRandomHail() const;

    // Where a phone would buzz.
    void Vibrate(Haptic) {}

    bool IsMatchRunning() const { return gameState == GameState::inGame || gameState == GameState::goal; }
    Arena& CurrentArena() const;

    GameState gameState = GameState::inMenu;
    GameMode gameMode = GameMode::BattleRoyale;
    const MatchMode* currentMatch = nullptr;  // the season's, which the seasons set
    bool isTutorial = false;
    bool vibrateOn = false;
    MatchContent content;
    MarketLists markets;  // of the skins store; their cars and toppers are those of `content`

    Handle<Ball> ball;
    Handle<MatchCameras> cameras;
    Handle<SceneObject> turntable;
    Handle<SceneObject> stand;   // what is seen of the turntable: it sinks into the pitch for a match
    Handle<SceneObject> chunks;  // emptied on every return to the menu

private:
    void Update() override;

    void ApplyMarkets();
    void LoadPhrases();
    void OfferTutorial();
    void EnterPlay();
    void LeaveMatch();
    // Leaves the match, saves it with `save` and sets up the field afresh, in new surroundings and away colours.
    void PrepareNextMatch(void (Progression::*save)());
    void ClearField();
    void AddCrown();
    void SpinTurntable();
    void StopTurntable();
    RocketCar& SpawnLocalCar(bool move, int skinId);
    Routine ReMatchAsync();
    Routine ThrowConfetti(Vec3 place);

    MatchParameters _tournamentMatch;
    std::vector<std::string> _possibleNames;
    std::vector<std::string> _possibleHails;
};

}  // namespace korvalen::arcade
