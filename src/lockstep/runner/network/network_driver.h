/*
 * Plays a relayed match for one local seat by joining a queue of confirmed ticks, an outbox of
 * inputs, a clock that picks the tick to play and a predictor that runs ahead of the verified
 * frame. Advance drives them all, and views read the predictor's two frames with the clock's
 * fraction between them.
 */
#pragma once

#include <optional>

#include "lockstep/relay/peer_link.h"
#include "lockstep/runner/driver.h"
#include "lockstep/runner/network/input_outbox.h"
#include "lockstep/runner/network/lead_clock.h"
#include "lockstep/runner/network/predictor.h"
#include "lockstep/runner/network/tick_queue.h"

namespace korvalen::lockstep {

// One seat of a match that a relay runs. Joining late is nothing special: the confirmed ticks simply start further
// back.
class NetworkDriver final : public Driver {
public:
    // Asks the relay for a seat.
    NetworkDriver(Timeline& timeline, PeerLink& link, int seatCount, uint8_t heldButtons);

    void Advance(double seconds) override;

    const FrameBase& Predicted() const override { return _predictor.Predicted(); }
    const FrameBase& Previous() const override { return _predictor.Previous(); }
    double InterpolationFraction() const override { return _clock.Fraction(); }

    std::span<const int> LocalSeats() const override;
    void SendPlayerData(int localSeat, Bytes data) override;
    double ServerTime() const override;
    void Leave() override;

private:
    void ReceiveMessages();
    void Handle(const Welcome& welcome);
    void Handle(const Refusal& refusal);
    // Not const, because the notice's bytes are moved into the queue.
    void Handle(PlayerDataNotice& notice);
    void Handle(const DesyncNotice& notice);
    void Handle(const TickUpdate& update);

    void VerifyConfirmedTicks();
    void ReportChecksum();
    void PollInputs();
    void SendInputReport();

    // The timeline and the link are only referred to, so both must outlive the driver.
    Timeline& _timeline;
    PeerLink& _link;
    int _seatCount;
    // Empty until the relay's welcome, and not changed after that.
    std::optional<int> _seat;
    bool _isRefused = false;

    TickQueue _confirmed;
    InputOutbox _outbox;
    LeadClock _clock;
    Predictor _predictor;
    SnapshotBuffer _checksummedFrames;
    // Zero at first, so that the first report does not wait for an interval.
    double _secondsUntilReport = 0;
};

}  // namespace korvalen::lockstep
