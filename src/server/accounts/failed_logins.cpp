#include "server/accounts/failed_logins.h"

namespace korvalen::server {

namespace {

constexpr size_t kMostAccounts = 65'536;
constexpr size_t kMostTrustedPerAccount = 4;
constexpr double kSweepSeconds = 10;

}  // namespace

bool FailedLogins::TryBegin(const protocol::UserId& account, const protocol::Address& address, double now) {
    Sweep(now);
    const auto trusted = _trusted.find(account);
    const bool isTrusted = trusted != _trusted.end() && trusted->second.contains(HouseholdOf(address));
    if (!isTrusted) {
        if (_accounts.size() >= kMostAccounts && !_accounts.contains(account)) return false;
        RateLimiter& tries = _accounts.try_emplace(account, _perAccount, now).first->second;
        if (!tries.TryTake(now)) return false;
        if (_households.TryTake(address, now)) return true;
        tries.Return();
        return false;
    }
    return _households.TryTake(address, now);
}

void FailedLogins::Succeed(const protocol::UserId& account, const protocol::Address& address) {
    _households.Return(address);
    if (const auto tries = _accounts.find(account); tries != _accounts.end()) tries->second.Return();
    std::set<protocol::Address>& trusted = _trusted[account];
    if (trusted.size() < kMostTrustedPerAccount) trusted.insert(HouseholdOf(address));
    if (_trusted.size() > kMostAccounts) _trusted.erase(_trusted.begin());
}

void FailedLogins::Sweep(double now) {
    if (now < _nextSweep) return;
    std::erase_if(_accounts, [now](const auto& entry) { return entry.second.IsFull(now); });
    _nextSweep = now + kSweepSeconds;
}

}  // namespace korvalen::server
