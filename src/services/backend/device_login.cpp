/*
 * Logs the device's account in with saved or new credentials, retrying until that works, and then
 * checks every second that the client is in its service room. Credentials reach the file only
 * after a login with them has succeeded. SocialSync starts from the saved ones, so it does nothing
 * but warn before the first login has stored them. The callbacks hold `this`, so they must not run
 * once the object is gone.
 */
#include "services/backend/device_login.h"

#include "base/log.h"
#include "services/backend/logging_failure.h"

namespace korvalen {

using protocol::Failure;
using Account = BackendClient::Account;

namespace {

constexpr float kRetrySeconds = 1;

}  // namespace

void DeviceLogin::Start() {
    // Later calls do nothing, so there is one chain of retries and, at its end, one room keeper.
    if (!std::exchange(_hasStarted, true)) Authenticate();
}

void DeviceLogin::Authenticate() {
    const std::optional<Credentials> saved = _file.Read();
    // Each retry comes through here and reads the file again. Once an unknown account's file has
    // been set aside, the next attempt finds none and registers a new pair.
    const Credentials credentials = saved ? *saved : Credentials{GenerateCredential(), GenerateCredential()};
    const auto onLoggedIn = [this, credentials] {
        // Existing accounts are written too, which turns a file still in the clear into a sealed
        // one.
        _file.Write(credentials);
        _owner.StartRoutine(serviceRoomConnection());
    };
    _client.Authenticate(credentials, saved ? Account::Existing : Account::New, onLoggedIn,
                         [this](const Failure& failure) { OnAuthenticationFailed(failure); });
}

void DeviceLogin::OnAuthenticationFailed(const Failure& failure) {
    // Any other failure, such as a lost connection, says nothing against the credentials, so the
    // file stays and the same account is tried again.
    if (failure.code == Failure::kUnknownUser) {
        log::Warning("UserID no longer exists in Backend, generating new userid");
        _file.SetAside();
    } else {
        log::Warning("Backend authenticate error: {}", failure.message);
    }
    _owner.Invoke("Authenticate", kRetrySeconds, [this] { Authenticate(); });
}

Routine DeviceLogin::serviceRoomConnection() {
    while (true) {
        // The flag is set only when a join really starts, because the room is tested first. It
        // keeps the next rounds from starting a second join while one is pending, and both
        // callbacks must clear it, or no join would be tried again.
        if (!_client.IsInServiceRoom() && !std::exchange(_isConnecting, true)) {
            _client.JoinServiceRoom([this] { _isConnecting = false; },
                                    [this](const Failure& failure) {
                                        _isConnecting = false;
                                        log::Warning("Backend Service Room error: {}", failure.message);
                                    });
        }
        co_await Wait(kRetrySeconds);
    }
}

void DeviceLogin::SocialSync(const std::string& accessToken) {
    const std::optional<Credentials> device = _file.Read();
    if (!device) return log::Warning("The device has no account to link to a social-network user");

    // Three outcomes: with no link yet, the device's account becomes the linked one; with another
    // user name, the device moves to that account; with the same name, nothing is left to do.
    const auto onLoaded = [=, this](const protocol::UserId& socialUser, const std::optional<Credentials>& linked) {
        if (!linked) return LinkDeviceAccount(accessToken, socialUser, *device);
        if (linked->username != device->username) return SwitchAccount(socialUser, *linked);
        log::Debug("Device username/password already associated with social-network user: {}", socialUser);
    };
    // The token never leaves the device, so what the server refuses is the record. A request that it never answered
    // stands for a failed login with the token.
    const auto onFailure = [](const Failure& failure) {
        const bool isUnanswered = failure.code == Failure::kDisconnected || failure.code == Failure::kTimedOut;
        log::Warning("{}{}",
                     isUnanswered ? "Error authenticating social-network access token with Backend: "
                                  : "Error loading playerobject for social-network authenticated Backend user: ",
                     failure.message);
    };
    _client.LoadSocialLink(accessToken, onLoaded, onFailure);
}

void DeviceLogin::LinkDeviceAccount(const std::string& accessToken, const protocol::UserId& socialUser,
                                    const Credentials& device) {
    const auto onSaved = [socialUser] {
        log::Debug("Success associating device username/password with social-network user: {}", socialUser);
    };
    // The link holds the credentials themselves, so another device that syncs with the same social
    // login can log in with them.
    _client.SaveSocialLink(accessToken, device, onSaved,
                           LoggingFailure("Error saving playerobject for social-network authenticated Backend user: "));
}

// The login leaves the old account's service room, and the keeper then joins the new one's.
void DeviceLogin::SwitchAccount(const protocol::UserId& socialUser, const Credentials& linked) {
    const auto onLoggedIn = [=, this] {
        // Written only now, so a refused switch leaves the device's own credentials in the file.
        _file.Write(linked);
        log::Debug("Success overwriting device username/password from social-network user: {}", socialUser);
    };
    _client.Authenticate(
        linked, Account::Existing, onLoggedIn,
        LoggingFailure("Failed to authenticate as social-network connected user " + linked.username + ": "));
}

}  // namespace korvalen
