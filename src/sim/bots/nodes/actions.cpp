/*
 * Implements leaves that press a seat's dash and nitro, stop the car or let time pass. The timed
 * ones keep the time left in their record, where zero means not started: they choose a duration on
 * zero and hand it to CountDown in every tick until it runs out. BTNode::Update then clears the
 * record for the next run.
 */
#include "sim/bots/nodes/actions.h"

#include "base/data_node.h"

namespace korvalen::sim {

BTDash::BTDash(const DataNode& source) {
    source.GetOptional("AIAccuracy", _aiAccuracy);
    source.GetOptional("JitterDegrees", _jitterDegrees);
    source.GetOptional("FailOnError", _failOnError);
}

BTStatus BTDash::OnUpdate(const BTParams& p) const {
    // Without _failOnError, the node waits in Running until the car can dash.
    if (!p.entity.CanDash(p.frame)) return _failOnError ? BTStatus::Failure : BTStatus::Running;
    if (p.SeatInput().Dash) return _failOnError ? BTStatus::Failure : BTStatus::Success;

    p.SeatInput().Dash = true;
    if (_jitterDegrees > 0) Jitter(p);
    return BTStatus::Success;
}

void BTDash::Jitter(const BTParams& p) const {
    // An accuracy of 0.75 and a jitter of 20 degrees give a spread of 5 to either side. A missing
    // accuracy counts as 1, which leaves no spread.
    const Fixed spread = _jitterDegrees * (1 - Clamp01(_aiAccuracy.GetValue(p).value_or(1)));
    const Fixed yaw = p.Rng().Next(-spread, spread);
    p.SeatInput().Movement = (p.entity.Transform.Rotation * Quaternion::AngleAxis(yaw, Vector3::Up())).Forward().XZ();
}

BTDisableCarMovement::BTDisableCarMovement(const DataNode& source) {
    source.Get("Time", _time);
}

BTStatus BTDisableCarMovement::OnUpdate(const BTParams& p) const {
    p.entity.Body.Velocity = {};
    p.entity.SetMoveDisabled(_time);
    return BTStatus::Success;
}

BTStatus BTTimedNode::CountDown(const BTParams& p, Fixed timeLeft) const {
    // A node that is still running never stores zero, because zero or less ends it. That keeps
    // zero free to mean not started.
    timeLeft -= p.frame.DeltaTime();
    SetData(p, timeLeft);
    return timeLeft <= 0 ? BTStatus::Success : BTStatus::Running;
}

BTNitro::BTNitro(const DataNode& source) {
    source.GetOptional("MinNitroLevel", _minNitroLevel);
    source.Get("RandomTimeMin", _randomTimeMin);
    source.Get("RandomTimeMax", _randomTimeMax);
}

BTStatus BTNitro::OnUpdate(const BTParams& p) const {
    if (p.SeatInput().Nitro) return BTStatus::Success;
    const Fixed reserve = p.entity.Fields.NitroTime;
    if (reserve <= 0) return BTStatus::Failure;

    Fixed burst = GetData(p);
    // The minimum level matters only at the start, so a burst under way may drain the reserve
    // below it. The burst is capped at what the reserve holds.
    if (burst == 0) {
        if (reserve < _minNitroLevel) return BTStatus::Running;
        burst = Min(p.Rng().Next(_randomTimeMin, _randomTimeMax), reserve);
    }
    p.SeatInput().Nitro = true;
    return CountDown(p, burst);
}

BTWait::BTWait(const DataNode& source) {
    source.GetOptional("WaitTimeInSec", _waitTimeInSec);
    source.GetOptional("WaitTimeInSecMin", _waitTimeInSecMin);
    source.GetOptional("WaitTimeInSecMax", _waitTimeInSecMax);
}

BTStatus BTWait::OnUpdate(const BTParams& p) const {
    Fixed wait = GetData(p);
    if (wait == 0) {
        wait = _waitTimeInSec.GetValue(p).value_or(0);
        // The random part comes on top of the fixed one and is drawn once per wait. With neither,
        // the wait ends in its first tick.
        if (_waitTimeInSecMin > 0 || _waitTimeInSecMax > 0) wait += p.Rng().Next(_waitTimeInSecMin, _waitTimeInSecMax);
    }
    return CountDown(p, wait);
}

}  // namespace korvalen::sim
