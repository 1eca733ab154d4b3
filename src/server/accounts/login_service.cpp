/*
 * Answers login requests by chaining callbacks: the database is asked on the storage, passwords
 * are hashed on the hasher, and the limiters are consulted in between. Password and device logins
 * both end in Admit, which records the session and issues a ticket; syncing a social record logs
 * nobody in. The connection may close while such work runs, so the callbacks hold the responder
 * and ask it for the peer again instead of keeping a reference.
 */
#include "server/accounts/login_service.h"

#include "protocol/backend/event_backend_messages.h"
#include "server/accounts/account_table.h"
#include "server/accounts/password_hash.h"
#include "server/accounts/tickets.h"

namespace korvalen::server {

using protocol::Failure;

namespace {

constexpr char kTooManyRegistrations[] = "Too many new accounts from this address";
constexpr char kTooManyFailures[] = "Too many wrong passwords; try again later";

}  // namespace

LoginService::LoginService(const ServiceContext& context, Sessions& sessions, Storage& storage)
    : _clock(context.clock),
      _tickets(context.tickets),
      _sessions(sessions),
      _storage(storage),
      _registrations(context.options.limits.registrationsPerAddress),
      _failedLogins(context.options.limits.failedLoginsPerAccount, context.options.limits.failedLoginsPerAddress),
      _hasher(context.loop, context.options.limits) {
    // The handlers capture this, so the service must live for as long as the router can call them.
    context.router.OnRequest<protocol::LogIn>([this](Peer& peer, const auto& request, const auto& responder) {
        RefuseUnless(request.gameId == protocol::kGameId, Failure::kInvalidRequest,
                     "The server runs another version of the game");
        request.registers ? Register(peer, request, responder) : CheckPassword(request, responder);
    });
    context.router.OnRequest<protocol::LogInDevice>(
        [this](Peer&, const auto& request, const auto& responder) { LogInDevice(request.secret, responder); });
    context.router.OnRequest<protocol::SyncSocialRecord>(
        [this](Peer& peer, const auto& request, const auto& responder) {
            // The order of the two tests matters: with empty credentials MayRegister is not
            // called, so reading a record takes nothing from the address's allowance.
            RefuseUnless(request.sealedCredentials.empty() || MayRegister(peer), Failure::kUnavailable,
                         kTooManyRegistrations);
            _storage.Answer(responder, Storage::Access::Write, [request](Transaction& transaction) {
                return SyncSocialRecord(transaction.database, request);
            });
        });
}

// The cheap length checks come first, so a request that fails them costs the address nothing. The
// name is looked up only after hashing, in CreateAccount, so a taken name has by then used up a
// registration and a hash.
void LoginService::Register(const Peer& peer, const protocol::LogIn& request, const LoginResponder& responder) {
    RefuseUnless(!request.username.empty() && request.password.size() >= protocol::kShortestPassword,
                 Failure::kInvalidRequest, "The user name or the password is too short");
    RefuseUnless(MayRegister(peer), Failure::kUnavailable, kTooManyRegistrations);
    _hasher.Run(
        peer.RemoteAddress(), [password = request.password] { return HashPassword(password); },
        [this, name = AsBlob(request.username), responder](std::string hash) {
            CreateAndAdmit(Realm::Live, name, std::move(hash), responder);
        },
        responder.Failing());
}

// Runs in three steps: find reads the account, verify takes a try and queues the hash, and the
// hasher's two handlers admit or fail. The lookup must come first because tries are counted by the
// account's id, not by the name typed.
void LoginService::CheckPassword(const protocol::LogIn& request, const LoginResponder& responder) {
    const auto find = [name = AsBlob(request.username)](Transaction& transaction) {
        const std::optional<Account> account = FindAccount(transaction.database, Realm::Live, name);
        RefuseUnless(account.has_value(), Failure::kUnknownUser, "There is no such user");
        return *account;
    };
    const auto verify = [this, password = request.password, responder](const Account& account) {
        const Peer* peer = responder.Asker();
        // The connection closed during the query. Leaving here takes no try and queues no hash.
        if (!peer) return;
        const protocol::Address address = peer->RemoteAddress();
        const std::optional<FailedLogins::Try> taken =
            _failedLogins.TryBegin(account.user.id, address, _clock.Seconds());
        if (!taken) return responder.Fail({Failure::kUnavailable, kTooManyFailures});
        _hasher.Run(
            address,
            [password, account] {
                // Throwing sends a mismatch to the failure handler below, where its code tells it
                // apart from a hash that never ran.
                RefuseUnless(MatchesPasswordHash(password, account.passwordHash), Failure::kWrongCredentials,
                             "The password is wrong");
                return account.user;
            },
            [this, address, taken = *taken, responder](const User& user) {
                // Comes before Admit and does not depend on the connection, so a right password
                // gets its try back even when the peer has gone.
                _failedLogins.Succeed(user.id, address, taken, _clock.Seconds());
                Admit(user, false, responder);
            },
            [this, id = account.user.id, address, taken = *taken, responder](const Failure& failure) {
                // A wrong password leaves its try spent. Other failures, such as kUnavailable from
                // a full hashing queue, say nothing about the password and return it.
                if (failure.code != Failure::kWrongCredentials)
                    _failedLogins.GiveBack(id, address, taken, _clock.Seconds());
                responder.Fail(failure);
            });
    };
    _storage.Run(responder.AskerId(), Storage::Access::Read, find, verify, responder.Failing());
}

// Finding the row is the whole check, since the name is the hash of the secret. A secret with no
// account gets a new one, so a device's first login is also its registration.
void LoginService::LogInDevice(const protocol::LoginSecret& secret, const LoginResponder& responder) {
    const Bytes name = NameOfSecret(secret);
    const auto find = [name](Transaction& transaction) {
        return FindAccount(transaction.database, Realm::Events, name);
    };
    const auto admitOrCreate = [this, name, responder](const std::optional<Account>& account) {
        if (account) return Admit(account->user, false, responder);
        const Peer* peer = responder.Asker();
        // Asked only once the account is known to be missing, so a returning device does not use
        // up registrations. With the peer gone, no account is made.
        if (!peer || !MayRegister(*peer)) return responder.Fail({Failure::kUnavailable, kTooManyRegistrations});
        CreateAndAdmit(Realm::Events, name, "", responder);
    };
    _storage.Run(responder.AskerId(), Storage::Access::Read, find, admitOrCreate, responder.Failing());
}

void LoginService::CreateAndAdmit(Realm realm, Bytes name, std::string passwordHash, const LoginResponder& responder) {
    // CreateAccount looks the name up again inside this write transaction, because LogInDevice
    // read it in an earlier one and another request may have taken it since.
    _storage.Run(
        responder.AskerId(), Storage::Access::Write,
        [realm, name = std::move(name), hash = std::move(passwordHash)](Transaction& transaction) {
            return CreateAccount(transaction, realm, name, hash);
        },
        [this, responder](const User& user) { Admit(user, true, responder); }, responder.Failing());
}

void LoginService::Admit(const User& user, bool isNewPlayer, const LoginResponder& responder) {
    const Peer* peer = responder.Asker();
    if (!peer) return;
    // The session is recorded before the answer goes out, so a request that the client sends on
    // receiving it already finds the login.
    _sessions.LogIn(*peer, user);
    responder.Succeed({user.id, _tickets.Issue(user.id), isNewPlayer});
}

// Asking is also taking: a yes uses up one registration of the address, so call it once for each,
// after the checks that cost nothing.
bool LoginService::MayRegister(const Peer& peer) {
    return _registrations.TryTake(peer.RemoteAddress(), _clock.Seconds());
}

}  // namespace korvalen::server
