/*
 * Declares the service that turns login requests into sessions and tickets. Nothing calls it
 * directly after construction: its constructor puts the handlers on the router, and they lead to
 * the private methods.
 */
#pragma once

#include "protocol/backend/backend_messages.h"
#include "server/accounts/failed_logins.h"
#include "server/accounts/password_hasher.h"
#include "server/accounts/sessions.h"
#include "server/host/address_limiter.h"
#include "server/service_context.h"
#include "server/storage/storage.h"

namespace korvalen::server {

// Every way into an account: user name and password, a device's secret, and the record of a social-network link.
class LoginService {
public:
    LoginService(const ServiceContext& context, Sessions& sessions, Storage& storage);

private:
    using LoginResponder = Responder<protocol::LoggedIn>;

    void Register(const Peer& peer, const protocol::LogIn& request, const LoginResponder& responder);
    void CheckPassword(const protocol::LogIn& request, const LoginResponder& responder);
    void LogInDevice(const protocol::LoginSecret& secret, const LoginResponder& responder);
    void CreateAndAdmit(Realm realm, Bytes name, std::string passwordHash, const LoginResponder& responder);
    void Admit(const User& user, bool isNewPlayer, const LoginResponder& responder);
    bool MayRegister(const Peer& peer);

    const Clock& _clock;
    const Tickets& _tickets;
    Sessions& _sessions;
    Storage& _storage;
    // One allowance per address, shared by registrations with a password, new devices and social
    // records sent with credentials.
    AddressLimiter _registrations;
    FailedLogins _failedLogins;
    // Declared last and so destroyed first, while the limiters that its callbacks use still exist.
    PasswordHasher _hasher;
};

}  // namespace korvalen::server
