/*
 * Counts password tries per account key and per household, and gives each caller a record of what
 * its try took. TryBegin takes; Succeed and GiveBack return exactly what the record says; a wrong
 * password calls neither, so its try stays spent until the limiter refills. Succeed also remembers
 * the household, which moves later tries from there to a key of their own.
 */
#include "server/accounts/failed_logins.h"

namespace korvalen::server {

namespace {

constexpr size_t kMostAccounts = 65'536;
constexpr size_t kMostTrustedPerAccount = 4;
// As many wrong passwords as a player who mistypes it makes in a row.
constexpr double kTriesBeforeHousehold = 2;
constexpr double kSweepSeconds = 10;

}  // namespace

std::optional<FailedLogins::Try> FailedLogins::TryBegin(const protocol::UserId& account,
                                                        const protocol::Address& address, double now) {
    Sweep(now);
    const Key key = KeyOf(account, address);
    auto tries = _accounts.find(key);
    // When the map is full, keys already in it go on being counted; only new ones get no limiter.
    if (tries == _accounts.end() && _accounts.size() < kMostAccounts) {
        tries = _accounts.try_emplace(key, _perAccount, now).first;
    }
    // With no room left to count the account's tries, the household's allowance counts them all.
    const bool isCounted = tries != _accounts.end();
    // Spent is read before this try is taken. Of three tries at one instant the first sees 0 and
    // the second 1, so neither touches the household's allowance; the third sees 2 and takes from
    // both.
    const bool isFailing = !key.second && isCounted && tries->second.Spent(now) >= kTriesBeforeHousehold;
    const Try taken{.trustedHousehold = key.second, .tookHousehold = !isCounted || isFailing};
    if (isCounted && !tries->second.TryTake(now)) return std::nullopt;
    if (!taken.tookHousehold || _households.TryTake(address, now)) return taken;
    if (isCounted) tries->second.Return();
    return std::nullopt;
}

void FailedLogins::Succeed(const protocol::UserId& account, const protocol::Address& address, const Try& taken,
                           double now) {
    GiveBack(account, address, taken, now);
    auto [trusted, isNew] = _trusted.try_emplace(account);
    // The old use number is the key in _trustedByUse, so its entry must go before lastUsed is
    // overwritten, or the account would be listed twice.
    if (!isNew) _trustedByUse.erase(trusted->second.lastUsed);
    trusted->second.lastUsed = ++_uses;
    _trustedByUse.emplace(_uses, account);
    if (trusted->second.households.size() < kMostTrustedPerAccount) {
        trusted->second.households.insert(HouseholdOf(address));
    }
    if (_trusted.size() > kMostAccounts) {
        _trusted.erase(_trustedByUse.begin()->second);
        _trustedByUse.erase(_trustedByUse.begin());
    }
}

void FailedLogins::GiveBack(const protocol::UserId& account, const protocol::Address& address, const Try& taken,
                            double now) {
    if (taken.tookHousehold) _households.Return(address);
    // Uses the key recorded by the try and not KeyOf, since the account may have come to trust the
    // household meanwhile and the try would go back to the wrong limiter.
    const auto tries = _accounts.find({account, taken.trustedHousehold});
    if (tries == _accounts.end()) return;
    tries->second.Return();
    if (tries->second.IsFull(now)) _accounts.erase(tries);
}

FailedLogins::Key FailedLogins::KeyOf(const protocol::UserId& account, const protocol::Address& address) const {
    const protocol::Address household = HouseholdOf(address);
    const auto trusted = _trusted.find(account);
    if (trusted != _trusted.end() && trusted->second.households.contains(household)) return {account, household};
    return {account, std::nullopt};
}

void FailedLogins::Sweep(double now) {
    if (now < _nextSweep) return;
    std::erase_if(_accounts, [now](const auto& entry) { return entry.second.IsFull(now); });
    _nextSweep = now + kSweepSeconds;
}

}  // namespace korvalen::server
