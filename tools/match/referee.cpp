/*
 * Judges a match from the frames of one device, which must come in order because escapes and
 * stalls are measured from one frame to the next. Observe updates the running figures, and on the
 * frame that ends the match it books the goals and the checksum. Later frames are ignored, so the
 * result then stays fixed.
 */
#include "match/referee.h"

#include <algorithm>

#include "sim/arena/arena_map.h"
#include "sim/frame/frame.h"

namespace korvalen::match {
namespace {

// At 60 ticks a second this is 108,000 ticks.
constexpr int32_t kLongestMatchTicks = 30 * 60 * lockstep::kTickRate;
constexpr int32_t kTicksBetweenSpots = 6;

bool IsIn(const sim::Frame& frame, sim::EGameplayState state) {
    return frame.GetGameplay() && frame.GetGameplay()->State() == state;
}

}  // namespace

void Referee::Observe(const sim::Frame& frame) {
    if (IsOver()) return;
    _result.ticks = frame.Number();
    _result.isFinished = IsIn(frame, sim::EGameplayState::Finished);
    CountEscapes(frame);
    TimeStalls(frame);
    if (IsOver()) BookResult(frame);
}

bool Referee::IsOver() const {
    return _result.isFinished || _result.ticks >= kLongestMatchTicks;
}

void Referee::CountEscapes(const sim::Frame& frame) {
    const sim::ArenaShape& arena = dynamic_cast<const sim::ArenaMap&>(frame.Map()).Shape;
    int outside = frame.GetBall() && !arena.Contains(frame.GetBall()->Transform.Position);
    for (const sim::Car& car : frame.GetAllCars()) outside += !arena.Contains(car.Transform.Position);
    // Only a rise in the number outside counts: a ball that stays out for 50 frames is one escape,
    // and its return adds nothing.
    _result.escapes += std::max(0, outside - _bodiesOutside);
    _bodiesOutside = outside;
}

void Referee::TimeStalls(const sim::Frame& frame) {
    const sim::Ball* ball = frame.GetBall();
    // Clearing the spots keeps a stall from running on through a break in play.
    if (!ball || !IsIn(frame, sim::EGameplayState::Game)) return _spots.clear();

    const lockstep::Vector3& position = ball->Transform.Position;
    const lockstep::Fixed width = 2 * ball->Body.Extents.X;
    // The spots left are in order of time, so the front one is the oldest that the ball is still
    // within its own width of. If that dates from tick 600, the stall at tick 690 is 90.
    std::erase_if(_spots, [&](const Spot& spot) { return (spot.position - position).SqrMagnitude() > width * width; });
    if (_spots.empty() || frame.Number() % kTicksBetweenSpots == 0) _spots.push_back({position, frame.Number()});
    _result.longestStallTicks = std::max(_result.longestStallTicks, frame.Number() - _spots.front().sinceTick);
}

void Referee::BookResult(const sim::Frame& frame) {
    _result.checksum = frame.CalculateChecksum();
    for (int index = 0; index < 2; ++index) {
        const sim::TeamContext& team = frame.GetGameplay()->Teams(index);
        // A team's Goals are booked for the other side: 3 in team 0's statistics go to goals[1].
        _result.goals[1 - index] = team.Statistics.Goals;
        for (const sim::PlayerContext& place : team.AllPlayers) _result.ownGoals += place.Statistics.OwnGoals;
    }
}

}  // namespace korvalen::match
