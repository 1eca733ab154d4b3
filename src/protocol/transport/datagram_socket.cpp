#include "protocol/transport/datagram_socket.h"

#include <tuple>

#include <asio/io_context.hpp>
#include <asio/ip/udp.hpp>

#include "protocol/transport/asio_address.h"
#include "protocol/transport/event_loop.h"

namespace korvalen::protocol {

using asio::ip::udp;

namespace {

// Room for a few ticks of every player's input, should the thread be held up. The system may grant less.
constexpr int kSocketBufferBytes = 4 * 1024 * 1024;

}  // namespace

struct DatagramSocket::State : std::enable_shared_from_this<State> {
    State(EventLoop& loop, bool v6) : socket(loop.Context()), isV6(v6) {}

    void ReceiveNext() {
        socket.async_receive_from(asio::buffer(buffer), sender,
                                  [self = shared_from_this()](std::error_code error, size_t size) {
                                      if (self->socket.is_open() && !error) self->Deliver(size);
                                      if (self->socket.is_open()) self->ReceiveNext();
                                  });
    }

    void Deliver(size_t size) const {
        if (size <= kLargestDatagram) receiver(FromAsio(sender), ByteView(buffer).first(size));
    }

    udp::socket socket;
    bool isV6;
    Receiver receiver;
    udp::endpoint sender;
    std::array<uint8_t, kLargestDatagram + 1> buffer{};
};

DatagramSocket::DatagramSocket(EventLoop& loop, const Address& local)
    : _state(std::make_shared<State>(loop, local.isV6)) {
    const udp::endpoint endpoint(ToAsio(local, local.isV6), local.port);
    udp::socket& socket = _state->socket;
    try {
        socket.open(endpoint.protocol());
        socket.non_blocking(true);
        socket.set_option(udp::socket::receive_buffer_size(kSocketBufferBytes));
        socket.set_option(udp::socket::send_buffer_size(kSocketBufferBytes));
        socket.bind(endpoint);
    } catch (const std::system_error& error) {
        throw NetworkError("Cannot use UDP on " + local.ToString() + ": " + error.code().message());
    }
}

DatagramSocket::~DatagramSocket() {
    std::error_code ignored;
    std::ignore = _state->socket.close(ignored);
}

void DatagramSocket::StartReceiving(Receiver receiver) {
    _state->receiver = std::move(receiver);
    _state->ReceiveNext();
}

void DatagramSocket::Send(const Address& destination, ByteView datagram) {
    std::error_code lost;
    _state->socket.send_to(asio::buffer(datagram.data(), datagram.size()),
                           udp::endpoint(ToAsio(destination, _state->isV6), destination.port), 0, lost);
}

Address DatagramSocket::LocalAddress() const {
    return FromAsio(_state->socket.local_endpoint());
}

}  // namespace korvalen::protocol
