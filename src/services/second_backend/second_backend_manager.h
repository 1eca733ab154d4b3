#pragma once

#include <memory>
#include <string>
#include <vector>

#include "base/files.h"
#include "engine/scene/singleton.h"
#include "platform/backend/event_backend_client.h"
#include "services/second_backend/player_lists.h"

namespace korvalen {

// The client of the second back end, a complete alternative to BackendManager. Once enabled, it logs in whenever its
// service becomes available, and then overwrites the profile's points, goals and name and the room network's user id.
// That is why the game ships with its object switched off.
//
// It needs the Network, ServerDirectory and RoomNetwork services.
class SecondBackendManager final : public Singleton<SecondBackendManager>, public IManager {
public:
    explicit SecondBackendManager(const Path& dataFolder) : _secretFile(dataFolder / "second_backend.secret") {}

    // Pushed messages are ignored until this is called.
    void Init() override;

    // The player
    void UpdateInGameStatus(const std::string& status);
    void ChangeDisplayName();
    void AddPoint(int point);
    void UpdateGoals(int goalCount);
    void SyncFromServiceToDataManager();
    void IamOnline();
    void IamOffline();

    // Friends, leaderboards and the search
    void GetFriendsList() { _lists->GetFriendsList(); }
    void RefreshAllFriendPanel() { _lists->RefreshAllFriendPanel(); }
    void GetOnlineFriendsForFriendlyMatch(int slot) { _lists->GetOnlineFriendsForFriendlyMatch(slot); }
    void CheckOnlineFriendsForPopup() { _lists->CheckOnlineFriendsForPopup(); }
    void SearchByDisplayName(const std::string& text) { _lists->SearchByDisplayName(text); }
    void GetGlobalLeaderboard() { _lists->GetGlobalLeaderboard(); }
    void AddToPlayerFriendsListDocument(const std::string& id);
    void AcceptFriendRequest(const std::string& id);
    void DeclineFriendRequest(const std::string& id);

    // Invitations
    void InviteFriendToRoom(const std::string& friendID, const std::string& roomID);
    void AcceptRoomInvitation(const std::string& friendID);
    void DeclineRoomInvitation(const std::string& friendID);
    void AskToJoinTeam(const std::string& friendID);
    void AcceptJoinTeamRequest(const std::string& friendID, const std::string& roomID);
    void DeclineJoinTeamRequest(const std::string& friendID);
    void InviteFriendlyMatch(const std::string& friendID, const std::string& roomID, int slot);
    void DeclineFriendlyMatch(const std::string& friendID, const std::string& roomID, int slot);
    void DeleteSentInvitationsList() { invitedPlayersIDs.clear(); }

    // Asks the server for its time, and logs the wait and the answer.
    Routine TimeTest();

    std::string displayName;    // as last sent
    std::string currentUserID;  // empty until a login has succeeded
    std::string friendToInviteID;
    std::vector<std::string> invitedPlayersIDs;

private:
    void Awake() override;
    void OnEnable() override { _client->Start(); }
    void OnApplicationQuit() override { IamOffline(); }

    void AvailabilityHandler(bool available);
    Routine LogInOnceTheProfileIsMade();
    void LogIn(bool isNewProfile);
    void OnLoggedIn(const protocol::LoggedIn& login, bool isNewProfile);
    void LogInAfresh();
    void SetCurrentUser(const protocol::LoggedIn& login);
    void DeleteCurrentDeviceAccountInService();
    void SetFirstLoginProfileAttributes();
    void SetLoginProfileAttributes();
    void UpdateRoomNetworkAuth(const protocol::Ticket& ticket) const;
    void TakeAccountDetails(const protocol::PlayerObject& account);

    void GetMessages(const protocol::ScriptMessage& message);
    void OnFriendRequest(const std::string& senderName);
    void SendToFriend(const char* key, const std::string& friendID, protocol::EventAttributes details = {});

    Path _secretFile;
    std::unique_ptr<EventBackendClient> _client;
    std::unique_ptr<PlayerLists> _lists;
    Handle<RunningRoutine> _login;  // waiting for the profile
};

}  // namespace korvalen
