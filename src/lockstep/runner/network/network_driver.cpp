/*
 * Turns the relay's messages into verified ticks and the local player's input into reports. Each
 * advance drains the link, moves the clock, verifies what has been confirmed, steers the clock,
 * polls input for the ticks it reached, reports to the relay and then predicts up to the clock's
 * tick. The order matters: the steering limits come from the verified frame, and the predictor
 * reads inputs that polling has just put in the outbox. Until a welcome gives a seat, only
 * receiving, timekeeping and reporting go on.
 */
#include "lockstep/runner/network/network_driver.h"

#include <algorithm>

#include "base/log.h"

namespace korvalen::lockstep {
namespace {

// Catching up takes a few milliseconds at a time, so that the screen stays alive.
constexpr int kMaxTicksPerAdvance = 10 * kTickRate;

// The relay hears from us this often even when there is no input to send.
constexpr double kReportIntervalSeconds = 2.0 / kTickRate;

// How long after a tick its checksum is still reported, and its frame kept for a desync report.
constexpr int32_t kChecksumReachTicks = 5 * kTickRate;

}  // namespace

NetworkDriver::NetworkDriver(Timeline& timeline, PeerLink& link, int seatCount, uint8_t heldButtons)
    : _timeline(timeline),
      _link(link),
      _seatCount(seatCount),
      _confirmed(timeline.Verified().Number(), seatCount),
      _outbox(heldButtons),
      _predictor(timeline, seatCount, heldButtons),
      _checksummedFrames(timeline.Verified(), kChecksumReachTicks / kChecksumInterval) {
    _link.SendReliable(Encode(JoinRequest{static_cast<uint8_t>(seatCount), heldButtons}));
}

void NetworkDriver::Advance(double seconds) {
    ReceiveMessages();
    if (_isRefused) return;

    _clock.PassTime(seconds);
    if (_seat) {
        if (!_timeline.HasStarted()) _timeline.Start();
        VerifyConfirmedTicks();
        const int32_t verified = _timeline.Verified().Number();
        // With tick 100 verified the clock shows 101 at the earliest. The upper limit keeps the
        // prediction within the predictor's ring of guesses.
        _clock.Steer(verified + 1, verified + kMaxPredictedTicks);
        PollInputs();
    }

    _secondsUntilReport -= seconds;
    // New input goes out at once; the interval counts only when there is none.
    if (_outbox.HasUnsentInputs() || _secondsUntilReport <= 0) SendInputReport();
    if (_seat) _predictor.Run(_clock.Tick(), *_seat, _outbox);
}

std::span<const int> NetworkDriver::LocalSeats() const {
    if (!_seat) return {};
    // The span points into _seat itself, so it holds as long as the driver does.
    return {&*_seat, 1};
}

void NetworkDriver::SendPlayerData(int, Bytes data) {
    _link.SendReliable(Encode(PlayerDataRequest{std::move(data)}));
}

double NetworkDriver::ServerTime() const {
    return static_cast<double>(_confirmed.NewestTick()) / kTickRate;
}

void NetworkDriver::Leave() {
    _link.SendReliable(Encode(LeaveRequest{}));
}

void NetworkDriver::ReceiveMessages() {
    // When the queue is backed up, the remaining messages wait in the link until verifying has
    // made room.
    while (!_isRefused && !_confirmed.IsBackedUp()) {
        const std::optional<Bytes> bytes = _link.Receive();
        if (!bytes) return;
        if (std::optional<RelayMessage> message = DecodeRelayMessage(*bytes)) {
            std::visit([this](auto& fields) { Handle(fields); }, *message);
        }
    }
}

void NetworkDriver::Handle(const Welcome& welcome) {
    // The first usable welcome settles the seat; a repeated one only moves the newest tick.
    if (!_seat && welcome.seat < _seatCount) _seat = welcome.seat;
    _confirmed.NoteTick(welcome.tick);
}

void NetworkDriver::Handle(const Refusal& refusal) {
    const bool isFull = refusal.reason == Refusal::Reason::NoFreeSeat;
    log::Error("The relay refused us: {}",
               isFull ? "the match has no free seat" : "the match has run too long to catch up");
    _isRefused = true;
    _timeline.Listener().OnRefused();
}

void NetworkDriver::Handle(PlayerDataNotice& notice) {
    _confirmed.Add(std::move(notice));
}

void NetworkDriver::Handle(const DesyncNotice& notice) {
    // The buffer may hand back an earlier frame, so the number is compared before its dump is
    // used.
    const FrameBase* frame = _checksummedFrames.FindAtOrBefore(notice.tick);
    const bool isKept = frame && frame->Number() == notice.tick;
    _timeline.ReportDesync({notice.tick, notice.checksums, isKept ? frame->DumpFrame() : ""});
}

void NetworkDriver::Handle(const TickUpdate& update) {
    // Ticks that cannot be unpacked are passed over, but the acknowledgement and the arrival
    // offset still count.
    if (const std::optional<TickRange> range = UnpackTicks(update.packedTicks)) _confirmed.Add(*range);
    if (update.newestPressTick) _outbox.AcknowledgePresses(*update.newestPressTick);
    if (update.arrivalOffsetMs) _clock.AddArrivalOffset(*update.arrivalOffsetMs);
}

void NetworkDriver::VerifyConfirmedTicks() {
    for (int count = 0; count < kMaxTicksPerAdvance; ++count) {
        const std::optional<TickInputs> inputs = _confirmed.Pop();
        if (!inputs) return;
        // Confirm reads the number of the frame that Verify has just produced, so it comes second.
        // Both must be done with the inputs before the next Pop, which drops their player data.
        _timeline.Verify(*inputs);
        _predictor.Confirm(*inputs);
        ReportChecksum();
    }
}

void NetworkDriver::ReportChecksum() {
    const FrameBase& frame = _timeline.Verified();
    // Ticks more than five seconds behind the newest are skipped, which spares a late joiner most
    // checksums while it catches up.
    if (frame.Number() % kChecksumInterval != 0 || _confirmed.NewestTick() - frame.Number() > kChecksumReachTicks)
        return;
    _checksummedFrames.Add(frame);
    _link.SendReliable(Encode(ChecksumReport{frame.Number(), frame.CalculateChecksum()}));
}

// Needs a seat. With the outbox at 50, the relay at 53 and the clock at 55, it polls for 54 and 55
// only.
void NetworkDriver::PollInputs() {
    // Ticks that the relay has already confirmed are past steering.
    for (int32_t tick = std::max(_outbox.NewestTick(), _confirmed.NewestTick()) + 1; tick <= _clock.Tick(); ++tick) {
        _outbox.Add(tick, Controls::FromBytes(_timeline.Listener().PollInput(*_seat)));
    }
}

void NetworkDriver::SendInputReport() {
    InputReport report{_clock.StampMs(), _confirmed.ReceivedThrough(), _confirmed.MissingTicks()};
    _outbox.WriteTo(report);
    _link.SendDatagram(Encode(std::move(report)));
    // Restarted by input reports too, so the interval runs from the latest report of either kind.
    _secondsUntilReport = kReportIntervalSeconds;
}

}  // namespace korvalen::lockstep
