/*
 * Gathers key, button and stick events as they happen and turns them into one simulation input per
 * poll. Single presses wait in flags that a poll takes and clears, while nitro is a state that
 * lasts as long as it is held. Frames and polls need not alternate, so both Tick and GetInput call
 * NoteKeyPresses, which samples the keys once per frame.
 */
#include "client/input/game_input.h"

#include "client/input/joystick.h"
#include "client/match/conversions.h"
#include "client/match/game_context.h"
#include "engine/camera/camera.h"
#include "engine/host/main_loop.h"
#include "engine/input/input_state.h"
#include "engine/math/rotation.h"
#include "engine/scene/scene.h"
#include "profile/setup/run_switches.h"

namespace korvalen {

void GameInput::SetContext(GameContext& context) {
    // Drops presses and drags left from the previous match, so that they cannot reach the new one.
    ClearContext();
    _gameContext = context;
}

void GameInput::ClearContext() {
    _gameContext = nullptr;
    _pending = {};
    _dashKeyPressed = _nitroButtonPressedDown = _joystickPressedDown = _joystickPressedUp = _isMoving = false;
}

void GameInput::Tick() {
    ServiceRegistry& services = GetScene().Services();
    if (services.Get<InputState>().WasPressed(Key::Escape)) services.Get<MainLoop>().Quit();
    NoteKeyPresses();
}

// A frame may have no tick, or several, and a press must go out with exactly one.
void GameInput::NoteKeyPresses() {
    // The exchange stamps the current frame and returns the earlier stamp. If they match, the keys
    // were already noted; noting them again after a poll would send the same press twice.
    if (!_gameContext || std::exchange(_keysNotedInFrame, Time().frameCount) == Time().frameCount) return;
    const InputState& keys = GetScene().Services().Get<InputState>();
    // Accumulates, so a press in a frame without a poll waits for the next one.
    _dashKeyPressed |= keys.WasPressed(Key::B);

    // Online, whoever is ahead could end the match for everyone and keep the win.
    const bool mayFinish = _gameContext->Info().GameMode == lockstep::GameMode::Local ||
                           GetScene().Services().Get<RunSwitches>().development;
    _pending.FinishGame |= mayFinish && keys.WasPressed(Key::Q);
}

void GameInput::OnJoystickDown() {
    _joystickPressedDown = true;
    // Forgets a release that no poll has seen yet, since it belongs to the previous drag and would
    // end this one.
    _joystickPressedUp = false;
}

sim::Input GameInput::PollInput(int player) {
    return _gameContext && _gameContext->IsControlledHere(player) ? GetInput() : sim::Input{};
}

sim::Input GameInput::GetInput() {
    NoteKeyPresses();
    sim::Input input{.Dash = std::exchange(_dashKeyPressed, false),
                     .Nitro = GetScene().Services().Get<InputState>().IsHeld(Key::N),
                     .SkipReplay = std::exchange(_pending.SkipReplay, false),
                     .FinishGame = std::exchange(_pending.FinishGame, false),
                     .Rematch = std::exchange(_pending.Rematch, false)};

    // The poll that picks a drag up only notes where it begins.
    if (std::exchange(_joystickPressedDown, false)) {
        _startPosition = joystick->KnobPosition();
        _isMoving = true;
        return input;
    }

    // A press and release between two polls still arrive in order: the first poll starts the drag,
    // the second ends it without steering.
    if (std::exchange(_joystickPressedUp, false)) _isMoving = false;
    input.Dash |= std::exchange(_pending.Dash, false);
    input.Nitro |= _nitroButtonPressedDown;
    // Without a drag, Movement keeps its default.
    if (_isMoving) input.Movement = ToFixed(Steering());
    return input;
}

Vec2 GameInput::Steering() const {
    const Vec3 heading = Camera::Current(GetScene())->Object().Forward();
    const Vec2 drag = joystick->KnobPosition() - _startPosition;
    // Turns the camera's heading on the ground by the angle between stick-up and the drag. With
    // the camera looking along +z, a drag to the right turns (0, 1) by -90 degrees into (1, 0).
    const Vec2 direction = Rotate(Normalized(Vec2(heading.x, heading.z)), SignedAngle({0, 1}, drag));
    const bool accelerates = GetScene().Services().Get<RunSwitches>().accelerationOnOFF;
    // With acceleration on, half the maximum drag gives a vector of length 0.5; otherwise the
    // length is 1 at whatever distance.
    return accelerates ? direction * glm::length(drag) / Joystick::kMaxDistance : direction;
}

Vec2 GameInput::Rotate(Vec2 vector, float angle) {
    const float sine = std::sin(glm::radians(angle));
    const float cosine = std::cos(glm::radians(angle));
    return {vector.x * cosine - vector.y * sine, vector.x * sine + vector.y * cosine};
}

}  // namespace korvalen
