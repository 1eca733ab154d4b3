/*
 * Moves UDP datagrams between the system and a receiver on the event loop's thread, in one of two
 * ways chosen at construction. Without batches, one asynchronous receive is kept pending and each
 * send is a system call of its own. With batches, the loop only reports that the socket is
 * readable, recvmmsg then takes in many datagrams, and sends gather in slots until a posted flush
 * or a full batch passes them to sendmmsg. Pending callbacks share ownership of the state, so its
 * buffers outlive the socket object, and an open socket is their sign to go on.
 */
#include "protocol/transport/datagram_socket.h"

#include <algorithm>
#include <cstring>
#include <ctime>
#include <tuple>

#include <asio/io_context.hpp>
#include <asio/ip/udp.hpp>
#include <asio/post.hpp>
#include <linux/filter.h>
#include <sys/socket.h>

#include "base/clock.h"
#include "protocol/transport/asio_address.h"
#include "protocol/transport/event_loop.h"

namespace korvalen::protocol {

using asio::ip::udp;

namespace {

// Room for a few ticks of every player's input, should the thread be held up. The system may grant less.
constexpr int kSocketBufferBytes = 4 * 1024 * 1024;

// Datagrams taken in, or sent, by one system call; a batch that fills is followed by another, up to a limit for each
// wake-up, so that a flood cannot hold the thread.
constexpr size_t kBatch = 64;
// At most 16 * 64 = 1024 datagrams for each wake-up. Those left over keep the socket readable, so
// the next wait ends at once, after other callbacks have had their chance.
constexpr int kMostBatchesPerWake = 16;

// Room for the one control message that a stamped arrival brings.
constexpr size_t kControlBytes = CMSG_SPACE(sizeof(timespec));

double SecondsOf(const timespec& time) {
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) / 1e9;
}

// What to add to the system's calendar time to have the seconds of SystemClock.
double CalendarToSteady() {
    // Measured anew for each batch, since the calendar may be set while the program runs. With the
    // calendar at 1000.0 and SystemClock at 50.0 the result is -950, and a stamp of 999.9 becomes
    // 49.9.
    timespec calendar{};
    clock_gettime(CLOCK_REALTIME, &calendar);
    return SystemClock().Seconds() - SecondsOf(calendar);
}

// The text in `what` completes the message "Cannot ...: reason", so it begins with a verb.
void SetOption(udp::socket& socket, int level, int name, const void* value, socklen_t size, const char* what) {
    if (setsockopt(socket.native_handle(), level, name, value, size) != 0) {
        throw NetworkError(std::string("Cannot ") + what + ": " + std::strerror(errno));
    }
}

}  // namespace

// Each callback given to Asio holds a shared_ptr to this, because the system may still refer to
// the buffers, and a callback may still be queued, when the DatagramSocket is gone.
struct DatagramSocket::State : std::enable_shared_from_this<State> {
    State(EventLoop& loop, bool v6, const DatagramUsage& usage)
        : socket(loop.Context()),
          isV6(v6),
          batches(usage.batches),
          stampsArrivals(usage.batches && usage.stampsArrivals) {}

    void ReceiveNext() {
        socket.async_receive_from(asio::buffer(buffer), sender,
                                  [self = shared_from_this()](std::error_code error, size_t size) {
                                      // Tested before the delivery and again after it, as the
                                      // receiver may destroy the DatagramSocket, which closes this
                                      // socket. An error only skips the delivery; receiving goes
                                      // on.
                                      if (self->socket.is_open() && !error) self->Deliver(size);
                                      if (self->socket.is_open()) self->ReceiveNext();
                                  });
    }

    void Deliver(size_t size) const {
        if (size <= kLargestDatagram) receiver(FromAsio(sender), ByteView(buffer).first(size), SystemClock().Seconds());
    }

    void WaitForBatch() {
        // Waits for readability without reading anything; the reading is left to recvmmsg.
        socket.async_wait(udp::socket::wait_read, [self = shared_from_this()](std::error_code error) {
            if (self->socket.is_open() && !error) self->ReceiveBatches();
            if (self->socket.is_open()) self->WaitForBatch();
        });
    }

    void ReceiveBatches() {
        if (incoming.empty()) PrepareIncoming();
        for (int batch = 0; batch < kMostBatchesPerWake; ++batch) {
            for (size_t index = 0; index < kBatch; ++index) {
                // The system overwrites these lengths with the sizes it wrote, so they must be
                // restored before each call. Otherwise a short IPv4 sender would leave too little
                // room for a longer one in the same slot.
                incoming[index].msg_hdr.msg_namelen = sizeof(sockaddr_storage);
                if (stampsArrivals) incoming[index].msg_hdr.msg_controllen = kControlBytes;
            }
            // With nothing waiting, this returns -1 rather than blocking; the loop below is then
            // skipped and the function returns.
            const int count = recvmmsg(socket.native_handle(), incoming.data(), kBatch, MSG_DONTWAIT, nullptr);
            // One reading of the clock serves the whole batch, before any receiver has spent time
            // on it.
            const double takenIn = SystemClock().Seconds();
            const double toSteady = stampsArrivals && count > 0 ? CalendarToSteady() : 0;
            // A receiver may destroy the DatagramSocket halfway through a batch; the remaining
            // datagrams are then dropped.
            for (int index = 0; index < count && socket.is_open(); ++index) {
                DeliverIncoming(index, stampsArrivals ? ArrivalOf(index, toSteady, takenIn) : takenIn);
            }
            // A batch that did not fill means that the queue was emptied, which saves a call that
            // would find nothing.
            if (count < static_cast<int>(kBatch)) return;
        }
    }

    // Runs at the first wake-up, so a socket that does not batch spends no memory on this. The
    // headers keep pointers into the other vectors, so none of those may be resized afterwards.
    void PrepareIncoming() {
        incoming.resize(kBatch);
        incomingBuffers.resize(kBatch);
        incomingSenders.resize(kBatch);
        incomingVectors.resize(kBatch);
        if (stampsArrivals) incomingControls.resize(kBatch);
        for (size_t index = 0; index < kBatch; ++index) {
            incomingVectors[index] = {incomingBuffers[index].data(), incomingBuffers[index].size()};
            msghdr& header = incoming[index].msg_hdr;
            header.msg_name = &incomingSenders[index];
            header.msg_iov = &incomingVectors[index];
            header.msg_iovlen = 1;
            if (stampsArrivals) header.msg_control = incomingControls[index].data();
        }
    }

    // The system's stamp, which a datagram lacks only where the system could not stamp it; never later than the time
    // at which this program took it in, as the two clocks are read a moment apart.
    double ArrivalOf(int index, double toSteady, double takenIn) {
        msghdr& header = incoming[index].msg_hdr;
        for (cmsghdr* control = CMSG_FIRSTHDR(&header); control != nullptr; control = CMSG_NXTHDR(&header, control)) {
            if (control->cmsg_level != SOL_SOCKET || control->cmsg_type != SCM_TIMESTAMPNS) continue;
            timespec stamp{};
            // Copied out because the control data need not be aligned for a timespec.
            std::memcpy(&stamp, CMSG_DATA(control), sizeof stamp);
            return std::min(SecondsOf(stamp) + toSteady, takenIn);
        }
        return takenIn;
    }

    void DeliverIncoming(int index, double arrival) {
        const mmsghdr& message = incoming[index];
        // Each buffer has one byte more than the limit, so a datagram of 1401 bytes shows its
        // excess in its length, and a longer one is flagged as truncated. Neither reaches the
        // receiver cut short.
        if (message.msg_len > kLargestDatagram || (message.msg_hdr.msg_flags & MSG_TRUNC) != 0) return;
        udp::endpoint from;
        std::memcpy(from.data(), &incomingSenders[index], message.msg_hdr.msg_namelen);
        from.resize(message.msg_hdr.msg_namelen);
        receiver(FromAsio(from), ByteView(incomingBuffers[index]).first(message.msg_len), arrival);
    }

    // Copies the datagram, so the caller's bytes need not last until the flush. Slots are reused
    // from one flush to the next, along with the memory that their bytes have grown to.
    void Queue(const udp::endpoint& destination, ByteView datagram) {
        if (outgoing.size() <= queued) outgoing.resize(queued + 1);
        Outgoing& slot = outgoing[queued++];
        std::memcpy(&slot.destination, destination.data(), destination.size());
        slot.destinationSize = static_cast<socklen_t>(destination.size());
        slot.bytes.assign(datagram.begin(), datagram.end());
        // The 64th datagram sends the batch at once, as Flush has headers for no more. A flush
        // posted earlier still runs later, and sends whatever has been queued by then, perhaps
        // nothing.
        if (queued == kBatch) return Flush();
        // Only the first datagram since the last flush posts a new one; the others join it.
        if (std::exchange(isFlushDue, true)) return;
        asio::post(socket.get_executor(), [self = shared_from_this()] { self->Flush(); });
    }

    void Flush() {
        isFlushDue = false;
        std::array<mmsghdr, kBatch> messages{};
        std::array<iovec, kBatch> vectors{};
        for (size_t index = 0; index < queued; ++index) {
            Outgoing& slot = outgoing[index];
            vectors[index] = {slot.bytes.data(), slot.bytes.size()};
            msghdr& header = messages[index].msg_hdr;
            header.msg_name = &slot.destination;
            header.msg_namelen = slot.destinationSize;
            header.msg_iov = &vectors[index];
            header.msg_iovlen = 1;
        }
        // A datagram that the system refuses is lost, and the rest still go.
        for (size_t sent = 0; sent < queued && socket.is_open();) {
            // The system stops at a datagram that it refuses and returns the number sent before
            // it; the next call then starts with that one, fails, and skips it. With five queued
            // and the third refused, the calls return 2, -1 and 2.
            const int count = sendmmsg(socket.native_handle(), messages.data() + sent, queued - sent, MSG_DONTWAIT);
            sent += count > 0 ? static_cast<size_t>(count) : 1;
        }
        queued = 0;
    }

    struct Outgoing {
        sockaddr_storage destination{};
        socklen_t destinationSize = 0;
        Bytes bytes;
    };

    udp::socket socket;
    bool isV6;
    bool batches;
    // True only along with batches, since the other way of receiving reads no control messages.
    bool stampsArrivals;
    StampedReceiver receiver;
    udp::endpoint sender;
    // The extra byte reveals a datagram over the limit: it fills all 1401 bytes and Deliver drops
    // it.
    std::array<uint8_t, kLargestDatagram + 1> buffer{};

    std::vector<mmsghdr> incoming;
    std::vector<std::array<uint8_t, kLargestDatagram + 1>> incomingBuffers;
    std::vector<sockaddr_storage> incomingSenders;
    std::vector<iovec> incomingVectors;
    std::vector<std::array<std::byte, kControlBytes>> incomingControls;
    std::vector<Outgoing> outgoing;
    // How many slots at the front of `outgoing` hold datagrams to send; those after them are
    // spare.
    size_t queued = 0;
    bool isFlushDue = false;
};

DatagramSocket::DatagramSocket(EventLoop& loop, const Address& local, DatagramUsage usage)
    : _state(std::make_shared<State>(loop, local.isV6, usage)) {
    const udp::endpoint endpoint(ToAsio(local, local.isV6), local.port);
    udp::socket& socket = _state->socket;
    try {
        socket.open(endpoint.protocol());
        socket.non_blocking(true);
        socket.set_option(udp::socket::receive_buffer_size(kSocketBufferBytes));
        socket.set_option(udp::socket::send_buffer_size(kSocketBufferBytes));
        if (usage.sharesAddress) {
            const int on = 1;
            // Sharing must be allowed before the bind, which would otherwise fail for the second
            // socket. A NetworkError from here passes the handler below, which catches only
            // std::system_error.
            SetOption(socket, SOL_SOCKET, SO_REUSEPORT, &on, sizeof on, "share a UDP port");
        }
        if (_state->stampsArrivals) {
            const int on = 1;
            // Set before the bind, so that the first datagrams to arrive are stamped too.
            SetOption(socket, SOL_SOCKET, SO_TIMESTAMPNS, &on, sizeof on, "stamp arrivals");
        }
        socket.bind(endpoint);
    } catch (const std::system_error& error) {
        throw NetworkError("Cannot use UDP on " + local.ToString() + ": " + error.code().message());
    }
}

DatagramSocket::~DatagramSocket() {
    // A flush that is still posted would find the socket closed and send nothing, so the last
    // datagrams have to leave now.
    if (_state->queued > 0) _state->Flush();
    std::error_code ignored;
    // Callbacks that are still pending see the closed socket and do not start another wait.
    std::ignore = _state->socket.close(ignored);
}

void DatagramSocket::StartReceiving(Receiver receiver) {
    StartReceivingWithArrivals([receiver = std::move(receiver)](const Address& sender, ByteView datagram, double) {
        receiver(sender, datagram);
    });
}

void DatagramSocket::StartReceivingWithArrivals(StampedReceiver receiver) {
    // Stored before the first wait starts, because deliveries call it unchecked.
    _state->receiver = std::move(receiver);
    if (_state->batches) {
        _state->WaitForBatch();
    } else {
        _state->ReceiveNext();
    }
}

void DatagramSocket::Send(const Address& destination, ByteView datagram) {
    // An IPv6 socket reaches an IPv4 destination through its mapped form, ::ffff:a.b.c.d.
    const udp::endpoint endpoint(ToAsio(destination, _state->isV6), destination.port);
    if (_state->batches) return _state->Queue(endpoint, datagram);
    std::error_code lost;
    _state->socket.send_to(asio::buffer(datagram.data(), datagram.size()), endpoint, 0, lost);
}

Address DatagramSocket::LocalAddress() const {
    // After a bind to port 0, this tells the port that the system picked.
    return FromAsio(_state->socket.local_endpoint());
}

void DatagramSocket::SteerByFirstByte(int count) {
    // Loads the byte at offset 0 of the datagram, takes it modulo the count and returns that as
    // the socket's index. With three sockets, a first byte of 7 gives 1, the second one bound.
    sock_filter program[] = {
        {BPF_LD | BPF_B | BPF_ABS, 0, 0, 0},
        {BPF_ALU | BPF_MOD | BPF_K, 0, 0, static_cast<uint32_t>(count)},
        {BPF_RET | BPF_A, 0, 0, 0},
    };
    const sock_fprog steering{static_cast<unsigned short>(std::size(program)), program};
    SetOption(_state->socket, SOL_SOCKET, SO_ATTACH_REUSEPORT_CBPF, &steering, sizeof steering,
              "steer datagrams to the threads of their matches");
}

}  // namespace korvalen::protocol
