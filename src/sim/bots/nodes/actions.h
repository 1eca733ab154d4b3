#pragma once

#include "sim/bots/bt_node.h"
#include "sim/bots/bt_shared_variable.h"

// The leaves that press buttons or let time pass. A press lasts for one tick. Times are in seconds.
namespace korvalen::sim {

// Dashes once the dash is ready. A less accurate bot is up to `JitterDegrees` off its heading.
class BTDash final : public BTNode {
public:
    explicit BTDash(const DataNode& source);

private:
    BTStatus OnUpdate(const BTParams& p) const override;
    void Jitter(const BTParams& p) const;

    BTSharedFP _aiAccuracy;
    Fixed _jitterDegrees;
    bool _failOnError = false;  // fail, rather than wait, when there is no dash to be had
};

// Stops the car dead and locks its steering for a time.
class BTDisableCarMovement final : public BTNode {
public:
    explicit BTDisableCarMovement(const DataNode& source);

private:
    BTStatus OnUpdate(const BTParams& p) const override;

    Fixed _time;
};

// A node that takes time. Its record is the time left, and zero before it starts.
class BTTimedNode : public BTNodeWithData<Fixed> {
protected:
    // Takes this tick off the time left, and succeeds when that runs out.
    BTStatus CountDown(const BTParams& p, Fixed timeLeft) const;
};

// Holds nitro for a burst of random length, once the reserve has reached `MinNitroLevel`. Fails on an empty reserve.
class BTNitro final : public BTTimedNode {
public:
    explicit BTNitro(const DataNode& source);

private:
    BTStatus OnUpdate(const BTParams& p) const override;

    Fixed _minNitroLevel;
    Fixed _randomTimeMin;
    Fixed _randomTimeMax;
};

// Waits for a given time plus a random one.
class BTWait final : public BTTimedNode {
public:
    explicit BTWait(const DataNode& source);

private:
    BTStatus OnUpdate(const BTParams& p) const override;

    BTSharedFP _waitTimeInSec;
    Fixed _waitTimeInSecMin;
    Fixed _waitTimeInSecMax;
};

}  // namespace korvalen::sim
