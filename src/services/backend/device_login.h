#pragma once

#include "engine/scene/component.h"
#include "platform/backend/backend_client.h"
#include "services/backend/credentials_file.h"

namespace korvalen {

// Logs the device's account in, and from then on keeps it in its service room. Its waits end with `owner`.
class DeviceLogin {
public:
    DeviceLogin(Component& owner, BackendClient& client, CredentialsFile file)
        : _owner(owner), _client(client), _file(std::move(file)) {}

    void Start();
    void SocialSync(const std::string& accessToken);

private:
    void Authenticate();
    void OnAuthenticationFailed(const protocol::Failure& failure);
    Routine serviceRoomConnection();

    void LinkDeviceAccount(const std::string& accessToken, const protocol::UserId& socialUser,
                           const Credentials& device);
    void SwitchAccount(const protocol::UserId& socialUser, const Credentials& linked);

    Component& _owner;
    BackendClient& _client;
    CredentialsFile _file;
    bool _hasStarted = false;
    bool _isConnecting = false;
};

}  // namespace korvalen
