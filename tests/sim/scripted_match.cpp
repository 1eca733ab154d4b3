/*
 * Steps a Frame by hand: the inputs stand until a test changes them, Tick simulates with them and
 * gathers the events, and the other helpers that advance the match go through Tick. The
 * constructor starts the frame, yet gameplay may still be null, which TickUntil allows for.
 */
#include "sim/scripted_match.h"

#include <stdexcept>

#include "base/asset_store.h"
#include "sim/settings/level_settings.h"
#include "sim/settings/load_assets.h"

namespace korvalen::sim {

const AssetDatabase& ScriptedMatch::Assets() {
    // Loaded on the first call and shared by later matches.
    static const AssetDatabase kAssets = LoadAssets(AssetStore::Shipped());
    return kAssets;
}

RuntimeConfig ScriptedMatch::Config(const char* mode) {
    RuntimeConfig config = LoadDefaultConfig(AssetStore::Shipped());
    config.GameplaySettings = mode;
    for (RuntimePlayer& player : config.AIConfigs) player.IsAI = false;
    return config;
}

Bytes ScriptedMatch::MessageOf(const RuntimePlayer& player) {
    Bytes message = RuntimePlayer::ToByteArray(player);
    message.insert(message.end(), {7, 0, 0, 0});
    return message;
}

ScriptedMatch::ScriptedMatch(const RuntimeConfig& config) : frame(Assets(), config) {
    for (lockstep::SeatInput& seat : inputs.seats) seat.flags = lockstep::InputFlags::None;
    frame.Start();
}

void ScriptedMatch::Tick(int count) {
    for (int tick = 0; tick < count; ++tick) {
        frame.SetTick(frame.Number() + 1, /*isVerified=*/true);
        frame.Simulate(inputs);
        // Walks from the last index down to 0, which keeps the list oldest first. It must run
        // before Reset.
        for (size_t index = frame.EventCount(); index-- > 0;) events.push_back(frame.Events().At(index));
        frame.Reset();
    }
}

void ScriptedMatch::TickUntil(EGameplayState state) {
    constexpr int kPatience = 600 * lockstep::kTickRate;
    for (int tick = 0; frame.GetGameplay() == nullptr || Rules().State() != state; ++tick) {
        // Gives up after 600 seconds of match time, so a stuck match fails instead of hanging.
        if (tick == kPatience) throw std::runtime_error("the match never reached the state");
        Tick();
    }
}

void ScriptedMatch::Send(int seat, const Bytes& message) {
    inputs.playerData[seat] = message;
    Tick();
    // Cleared so that later ticks do not send the message again.
    inputs.playerData[seat] = {};
}

void ScriptedMatch::PutBallInGoalOf(int teamIndex) {
    const Vector3 line = frame.Settings().Level.Teams[teamIndex].Goals[0].Position;
    Ball& ball = *frame.GetBall();
    // Four units beyond the line, away from midfield: a line at Z -50 puts the ball at Z -54.
    ball.Transform.Position = line + Vector3{0, 2, Sign(line.Z) * 4};
    ball.Body.Velocity = {};
    Tick();
}

int ScriptedMatch::CarCount() const {
    int count = 0;
    for ([[maybe_unused]] const Car& car : frame.GetAllCars()) ++count;
    return count;
}

}  // namespace korvalen::sim
