// How GameManager fills and dresses the field.

#include <algorithm>
#include <cmath>

#include "arcade/arena/arena.h"
#include "arcade/cameras/match_cameras.h"
#include "arcade/car/rocket_car.h"
#include "arcade/ground.h"
#include "arcade/hooks.h"
#include "arcade/match/game_manager.h"
#include "arcade/match/players_manager.h"
#include "arcade/settings/settings_manager.h"
#include "engine/math/random.h"
#include "engine/math/rotation.h"
#include "engine/tween/tweens.h"
#include "profile/data/data_manager.h"
#include "services/menus/tell.h"

namespace korvalen::arcade {

namespace {

// Each id lets a later call kill its tween. The rise and the sinking of the stand have separate
// ids, so that starting one can end the other.
constexpr char kTurntableTween[] = "turntable";
constexpr char kTurntableOnTween[] = "turntable_on";
constexpr char kTurntableOffTween[] = "turntable_off";
constexpr float kTurntableSeconds = 12;
constexpr float kStandSeconds = 0.4F;
constexpr float kStandUp = 0.1F;
constexpr float kStandDown = -0.5F;
constexpr float kTryOutDelay = 0.5F;

// A saved index may come from another version of the game, or from an edited file.
template <class Entry>
const Entry& EntryOrFirst(const std::vector<Entry>& entries, int index) {
    // Any index outside the list gives entry 0: with five entries, 4 is the last one taken as it
    // stands, while 5 and -1 both give the first. The list itself must not be empty, as entry 0 is
    // then read too.
    return entries[index >= 0 && index < std::ssize(entries) ? index : 0];
}

}  // namespace

void GameManager::Spawn() {
    for (const bool isHome : {false, true}) {
        const std::vector<Vec3>& places = CurrentArena().SideOf(isHome).botPositions;
        // The home count includes the local car, which SpawnLocalCar adds, so 3 home and 2 away
        // players make two bots on each side. The arena's list of places caps both numbers.
        const int wanted = isHome ? homePlayersCount - 1 : awayPlayersCount;
        for (int index = 0; index < wanted && index < std::ssize(places); ++index) {
            SpawnAI(places[index], isHome);
            Tell(GetScene(), &MatchMenus::SetJoinedDisplayCount, 0);
        }
    }
    // Left until both sides stand, since PickATargetAll only reaches the bots that are already in
    // the list.
    PlayersManager::Instance()->PickATargetAll();
}

void GameManager::SpawnAI(const Vec3& position, bool isHome) {
    Random& random = GetScene().GetRandom();
    PlayersManager& players = *PlayersManager::Instance();
    const CarModel& model = random.Pick(content.spinnersPrefab);
    // Topper ids start at 1 and the upper bound of Range is left out, so four toppers give
    // Range(1, 5), an id from 1 to 4. Zero stands for none.
    const int topper = content.toppers.empty() ? 0 : random.Range(1, static_cast<int>(content.toppers.size()) + 1);
    // One draw in three comes out as 0, so about a third of the bots wear the topper drawn above.
    const bool wearsTopper = random.Range(0, 3) == 0;

    players.players.emplace_back(RocketCar::Spawn(model, players.Object(),
                                                  {.name = GetRandomName(),
                                                   .controllerType = ControllerType::AI,
                                                   .aiType = AIType::offansive,
                                                   .position = position,
                                                   .rotation = Euler(0, isHome ? 0 : 180, 0),
                                                   .color = players.TeamOf(isHome).color,
                                                   .isHome = isHome,
                                                   .hatID = wearsTopper ? topper : 0}));
}

RocketCar& GameManager::SpawnLocalCar(bool move, int skinId) {
    const DataManager& profile = *DataManager::Instance();
    PlayersManager& players = *PlayersManager::Instance();
    const Arena& arena = CurrentArena();
    // The home team is dressed before the spawn because the car takes its colour from the team.
    players.home.Wear(EntryOrFirst(content.palet, profile.GetColorIndex()));

    RocketCar& car = RocketCar::Spawn(EntryOrFirst(content.spinnersPrefab, skinId), players.Object(),
                                      {.name = profile.GetDisplayName(),
                                       .position = arena.spawnPosition,
                                       .rotation = LookRotation(Flat(arena.Object().Position() - arena.spawnPosition)),
                                       .color = players.home.color,
                                       .canMove = move,
                                       .hatID = profile.GetHatID()});
    // The new entry is also the current player, so both handles name the same car. It is the first
    // in the list only if this runs before Spawn adds the bots.
    players.currentPlayer = players.players.emplace_back(car);
    cameras->SetVirtualCams(car.Object());
    cameras->ResetCameraAngles();
    return car;
}

void GameManager::SpawnPlayer(bool move, float scaleRatio) {
    // Straightened before the car is attached, so that the car's heading is relative to an
    // unturned table. StopTurntable counts on this when it takes the car off.
    turntable->SetRotation(kNoRotation);
    SceneObject& car = SpawnLocalCar(move, DataManager::Instance()->GetSkinID()).Object();
    car.SetParent(*turntable, SceneObject::KeepPose::World);
    car.SetLocalScale(scaleRatio);
    ChangeGoalColors();
}

// Puts the given skin on the field without saving it to the profile here or setting the car on the
// turntable. Play is pressed for the player half a second later.
void GameManager::SpawnTryPlayer(bool move, int skinId) {
    Tell(GetScene(), &MatchMenus::CloseCanvas, Canvas::AlternateStore);
    Tell(GetScene(), &MatchMenus::CloseCanvas, Canvas::MainMenu);
    SpawnLocalCar(move, skinId);
    Invoke("PressPlay", kTryOutDelay, [this] { Tell(GetScene(), &MatchMenus::PressPlay); });
}

void GameManager::GetPos(Vec3& position, float& angle, int count, int& colorIndex) const {
    constexpr float kExtraTurn = 31;
    constexpr float kHeight = 0.5F;
    // A count of zero is treated as one, which keeps the division finite. The caller keeps the
    // angle between calls, as each call adds to it.
    angle += 360 / static_cast<float>(std::max(count, 1)) + kExtraTurn;
    position = Vec3(std::cos(angle), 0, std::sin(angle)) * std::abs(CurrentArena().spawnPosition.z) + kUp * kHeight;
    // Drawn afresh on each call, so two places may get the same colour.
    colorIndex = GetScene().GetRandom().Range(0, static_cast<int>(content.palet.size()));
}

void GameManager::SpinTurntable() {
    // A spin already under way is ended first, as two endless ones would add up.
    GetScene().GetTweens().Kill(kTurntableTween);
    tween::RotateLocalBy(*turntable, {0, 360, 0}, kTurntableSeconds)
        .SetEase(Ease::Linear)
        .SetLoops(Tween::kEndless)
        .SetId(kTurntableTween);

    // A sinking still under way would pull against the rise and hide the stand when it finished.
    GetScene().GetTweens().Kill(kTurntableOffTween);
    stand->SetActive(true);
    tween::MoveLocalY(*stand, kStandUp, kStandSeconds).SetId(kTurntableOnTween);
}

// Every kind of match takes the car off the stand, facing the way that it was put on.
void GameManager::StopTurntable() {
    PlayersManager& players = *PlayersManager::Instance();
    GetScene().GetTweens().Kill(kTurntableTween);
    // Must come before the car is detached, because the car keeps its world pose: taken off a
    // table turned by 90 degrees, it would stay 90 degrees off its heading.
    turntable->SetRotation(kNoRotation);
    players.currentPlayer->Object().SetParent(players.Object(), SceneObject::KeepPose::World);

    GetScene().GetTweens().Kill(kTurntableOnTween);
    // The stand stays active until it has sunk, so the move can be seen, and is hidden only at the
    // end.
    tween::MoveLocalY(*stand, kStandDown, kStandSeconds).SetId(kTurntableOffTween).OnComplete([this] {
        stand->SetActive(false);
    });
}

void GameManager::ChangeEnvironments() {
    // During a season the surroundings are left as they are; the field still follows the arena
    // saved in the profile.
    if (!SettingsManager::Instance()->seasonOn) CurrentArena().ChangeMatchEnvironment();
    CurrentArena().ChangeFieldWithID(DataManager::Instance()->GetArenaID());
}

void GameManager::ChangeAwayColorForNewMatch() {
    PlayersManager& players = *PlayersManager::Instance();
    std::vector<StageColors> unused = content.palet;
    // Leaving out the current away colour as well makes every new match look different. The
    // palette holds at least three distinct colours, so removing two still leaves one to pick.
    std::erase_if(unused, [&](const StageColors& entry) {
        return entry.playerColor == players.home.color || entry.playerColor == players.away.color;
    });
    players.away.Wear(GetScene().GetRandom().Pick(unused));
    ChangeGoalColors();
}

// Passes the team colours on to the field, the arena and the menus, none of which is told when a
// Team changes. Call it after dressing either team.
void GameManager::ChangeGoalColors() {
    const PlayersManager& players = *PlayersManager::Instance();
    CurrentArena().ChangeFieldTeamColors();
    CurrentArena().ChangeKaleColors(players.home.color, players.away.color);
    Tell(GetScene(), &MatchMenus::SetTeamColors, players.home.color, players.away.color);
}

void GameManager::ChangePlayerColor(int index) {
    // Needs a spawned local car, since PlayersManager::Reset clears currentPlayer.
    PlayersManager::Instance()->currentPlayer->SetColor(EntryOrFirst(content.palet, index).playerColor);
}

}  // namespace korvalen::arcade
