#include <limits>

#include <nlohmann/json.hpp>

#include "arcade/arena/arena.h"
#include "arcade/ball/ball.h"
#include "arcade/car/rocket_car.h"
#include "arcade/match/game_manager.h"
#include "arcade/match/players_manager.h"
#include "client/arena/level.h"
#include "client/gui/match/gui_view_replay.h"
#include "client/match/game_context.h"
#include "client/shell/game.h"
#include "client/views/orb.h"
#include "client/views/rocket.h"
#include "drive/command.h"
#include "drive/framing.h"
#include "drive/hand.h"
#include "engine/camera/camera.h"
#include "engine/ui/layout/rect.h"
#include "engine/ui/ui_system.h"
#include "sim/entities/gameplay.h"

namespace korvalen::drive {
namespace {

// How long the camera is still followed after the final whistle, and how long a match may take in real time.
constexpr double kWhistleSeconds = 4;
constexpr double kMatchSeconds = 1200;

// The newcomer dashes when the ball is this near, and steers on the stick by this share of its reach.
constexpr float kDashDistance = 7;
constexpr float kStickReach = 0.8F;

// The frame at hand, in whichever mode is running.
struct Moment {
    bool isUnderway = false;  // from the kick-off to the final whistle
    bool isInPlay = false;    // underway, and not celebrating a goal
    bool isOver = false;
    Vec3 ball{0};
    bool isBallShown = true;  // the arcade's ball vanishes from a net until the next kick-off
    Vec3 car{0};
    const StadiumShape* stadium = nullptr;
};

// What must stay visible on screen and what may cover it: the names of the on-screen controls of both modes.
constexpr std::array kControls{"joystickBackground", "_dashHolder", "_nitroHolder", "rageDisplay"};

// Over every frame from the kick-off until a little after the final whistle, and over those in play.
struct Tally {
    int frames = 0;
    int hiddenFrames = 0;
    int playFrames = 0;
    int hiddenPlayFrames = 0;
    double pitchShares = 0;
    double skyShares = 0;

    void Add(const Sight& sight, bool isInPlay) {
        ++frames;
        hiddenFrames += sight.isPlayHidden;
        playFrames += isInPlay;
        hiddenPlayFrames += isInPlay && sight.isPlayHidden;
        pitchShares += sight.pitchShare;
        if (isInPlay) skyShares += sight.skyShare;
    }

    static double Share(double part, int whole) { return part / std::max(whole, 1); }

    nlohmann::ordered_json Figures() const {
        return {{"frames", frames},
                {"hidden_share", Share(hiddenFrames, frames)},
                {"play_frames", playFrames},
                {"hidden_in_play_share", Share(hiddenPlayFrames, playFrames)},
                {"pitch_share", Share(pitchShares, frames)},
                {"sky_in_play_share", Share(skyShares, playFrames)}};
    }
};

std::optional<Moment> OnlineMoment(Scene& scene) {
    const Game* game = scene.Services().Find<Game>();
    GameContext* context = game ? game->Context() : nullptr;
    if (!context || !context->GetGameplay()) return std::nullopt;
    // A goal's replay films bodies of its own.
    if (const auto* replay = game->GUI().Find<GUIViewReplay>(); replay && replay->IsOpen()) return std::nullopt;
    const Rocket* car = context->GetRegister().LocalRocket();
    const Orb* ball = context->GetRegister().GetOrb();
    const auto levels = scene.Root().GetAllInChildren<Level>();
    const auto level = std::ranges::find_if(levels, [](const Level* each) { return each->Object().IsActive(); });
    if (!car || !ball || level == levels.end()) return std::nullopt;

    const sim::EGameplayState state = context->GetGameplay()->State();
    using enum sim::EGameplayState;
    return Moment{.isUnderway = state == Game || state == Score,
                  .isInPlay = state == Game,
                  .isOver = state == Finished,
                  .ball = ball->Object().Position(),
                  .car = car->Object().Position(),
                  .stadium = &(*level)->Shape()};
}

std::optional<Moment> ArcadeMoment() {
    const Handle<arcade::GameManager>& game = arcade::GameManager::Instance();
    const arcade::PlayersManager* players = arcade::PlayersManager::Instance().Get();
    if (!game || !players || !players->currentPlayer) return std::nullopt;
    using enum arcade::GameState;
    return Moment{.isUnderway = game->gameState == inGame || game->gameState == goal,
                  .isInPlay = game->gameState == inGame,
                  .isOver = game->gameState == endGame,
                  .ball = game->ball->Body().Position(),
                  .isBallShown = game->ball->Object().Find("skin")->IsActive(),
                  .car = players->currentPlayer->Body().Position(),
                  .stadium = &game->CurrentArena().shape};
}

std::vector<ui::Box> ShownControls(Scene& scene, Vec2 screen) {
    std::vector<ui::Box> boxes;
    for (const char* name : kControls) {
        SceneObject* control = scene.Root().Find(name);
        if (!control || !control->IsActiveInHierarchy()) continue;
        const ui::Box bounds = ui::RectOf(*control).ScreenBounds();
        boxes.push_back({bounds.min / screen, bounds.max / screen});
    }
    return boxes;
}

// A newcomer's play: the stick pushed towards the ball as the camera shows it, and a dash when it is near.
class Newcomer {
public:
    explicit Newcomer(bool isArcade) : _isArcade(isArcade) {}

    ~Newcomer() { LetGo(); }

    // Between plays the finger is lifted, so that it lands on the stick again when play resumes.
    void LetGo() {
        if (_isHolding) hand::Finger(hand::Touch::Up, _stickCentre);
        _isHolding = false;
    }

    void Play(const Moment& moment, const View& view, Vec2 stickCentre) {
        const Vec3 heading = Flat(view.Forward()), right = Flat(view.Right());
        // Caught in a net, it drives out towards the middle before it goes for the ball again.
        const bool isInNet = std::abs(moment.car.z) > moment.stadium->halfLength;
        const Vec3 towardBall = Normalized(Flat((isInNet ? Vec3(0) : moment.ball) - moment.car));
        const Vec2 push(glm::dot(towardBall, Normalized(right)), glm::dot(towardBall, Normalized(heading)));
        const bool isNear = glm::distance(Flat(moment.ball), Flat(moment.car)) < kDashDistance * Scale(moment);
        if (!_isHolding) {
            _stickCentre = stickCentre;
            hand::Finger(hand::Touch::Down, _stickCentre);
            _isHolding = true;
            return;
        }
        // The arcade dashes when the finger lets go.
        if (isNear && _isArcade) return LetGo();
        hand::Finger(hand::Touch::Move, _stickCentre + Vec2(push.x, -push.y) * StickReach());
        if (!_isArcade) hand::Key("b", isNear);
    }

private:
    static Vec3 Flat(Vec3 vector) { return {vector.x, 0, vector.z}; }
    float Scale(const Moment& moment) const { return _isArcade ? moment.stadium->halfLength / 42 : 1; }
    Vec2 StickReach() const { return _isArcade ? Vec2(0.25F, 0.14F) : Vec2(0.09F, 0.16F) * kStickReach; }

    bool _isArcade;
    bool _isHolding = false;
    Vec2 _stickCentre{0};
};

// Plays the running match to its end, or for so long, as a newcomer would, and measures each frame through the live
// camera.
std::string CameraTrace(Driver& driver, Arguments& arguments) {
    const double until = driver.clock.Seconds() + arguments.NumberOr(std::numeric_limits<double>::infinity());
    Scene& scene = driver.application.GetScene();
    const bool isArcade = static_cast<bool>(arcade::GameManager::Instance());
    const auto moment = [&] { return isArcade ? ArcadeMoment() : OnlineMoment(scene); };
    if (!driver.RunUntil([&] { return moment() && moment()->isUnderway; }, kMatchSeconds)) {
        throw Refusal("no match got under way");
    }

    Tally tally;
    Newcomer newcomer(isArcade);
    std::optional<double> whistle;
    const auto traceFrame = [&] {
        if (driver.clock.Seconds() >= until) return true;
        const std::optional<Moment> now = moment();
        if (!now) return whistle && driver.clock.Seconds() - *whistle > kWhistleSeconds;
        if (now->isOver && !whistle) whistle = driver.clock.Seconds();
        if (whistle && driver.clock.Seconds() - *whistle > kWhistleSeconds) return true;

        const Vec2 screen = driver.application.Ui().ScreenSize();
        const View view = Camera::Current(scene)->GetView(screen.x / screen.y);
        const std::vector<ui::Box> controls = ShownControls(scene, screen);
        const std::array mustSee{now->car, now->ball};
        const auto seen = std::span(mustSee).first(now->isBallShown ? 2 : 1);
        tally.Add(Look(view, *now->stadium, seen, controls), now->isInPlay);

        SceneObject* stick = scene.Root().Find("joystickBackground");
        const bool canSteer = now->isInPlay && (isArcade || (stick && stick->IsActiveInHierarchy()));
        if (!canSteer) {
            newcomer.LetGo();
            return false;
        }
        const Vec2 stickCentre = isArcade ? Vec2(0.5F, 0.6F) : ui::RectOf(*stick).ScreenBounds().Center() / screen;
        newcomer.Play(*now, view, {stickCentre.x, 1 - stickCentre.y});
        return false;
    };
    driver.RunUntil(traceFrame, kMatchSeconds);
    return tally.Figures().dump();
}

constexpr Command kCommands[] = {
    {"camera-trace",
     "[SECONDS]: plays the match, or so long of it, to its end as a newcomer; the share of frames, and of those in "
     "play, in which the ball or the "
     "own car is off screen or under a control, and the mean share of the screen that the pitch fills, and in "
     "play that in which the sky shows over the stands",
     CameraTrace},
};

}  // namespace

std::span<const Command> TraceCommands() {
    return kCommands;
}

}  // namespace korvalen::drive
