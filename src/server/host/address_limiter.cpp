/*
 * Keeps one allowance per household, made at its first take, and sweeps out those that have
 * refilled.
 */
#include "server/host/address_limiter.h"

namespace korvalen::server {

namespace {

constexpr size_t kMostHouseholds = 65'536;
constexpr double kSweepSeconds = 10;

}  // namespace

protocol::Address HouseholdOf(protocol::Address address) {
    address.port = 0;
    std::fill(address.ip.begin() + 8, address.ip.end(), 0);
    return address;
}

bool AddressLimiter::TryTake(const protocol::Address& address, double now) {
    if (address.IsLoopback()) return true;
    if (now >= _nextSweep) {
        // A full limiter behaves just like a new one, so dropping it gives nobody extra allowance.
        std::erase_if(_limiters, [now](const auto& entry) { return entry.second.IsFull(now); });
        _nextSweep = now + kSweepSeconds;
    }
    const protocol::Address household = HouseholdOf(address);
    // At the cap, households already in the map are still served, and new ones are refused until a
    // sweep makes room.
    if (_limiters.size() >= kMostHouseholds && !_limiters.contains(household)) return false;
    return _limiters.try_emplace(household, _rate, now).first->second.TryTake(now);
}

void AddressLimiter::Return(const protocol::Address& address) {
    if (const auto found = _limiters.find(HouseholdOf(address)); found != _limiters.end()) found->second.Return();
}

}  // namespace korvalen::server
