#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/files.h"
#include "engine/scene/singleton.h"
#include "services/menus/player_rows.h"

namespace korvalen {

namespace protocol {
struct ServiceMessage;
}  // namespace protocol

// The game's one door to the live back end: the device's account, its totals, and the player's friends. Nothing here
// waits; what comes back goes to the profile and to the menus (see services/menus/), and errors go to the log.
//
// It needs the Network, ServerDirectory, KeyStore and RoomNetwork services.
class BackendManager final : public Singleton<BackendManager>, public IManager {
public:
    using ProfileAction = std::function<void(const PlayerSummary& profile)>;
    using StatusAction = std::function<void(const std::string& inGameStatus)>;

    explicit BackendManager(const Path& dataFolder);
    ~BackendManager() override;

    // Logs in, registering the device if need be, and tries again every second until that succeeds.
    void Init() override;

    // Links the device's account to a social-network login, or switches to the account that is linked already.
    void SocialSync(const std::string& accessToken);

    // Totals. A change is kept on disk until the server has it. The profile's coins, gems, points and goals follow
    // the server's answers; the getters are up to date at once.
    void UpdateAttemptCount(int attempt);
    void UpdateWinCount(int win);
    void UpdateOpenCount(int open);
    void UpdateChestOpenCount(int chestOpen);
    void UpdateChestEarnedCount(int chestEarned);
    void UpdateAppVersion(const std::string& version);
    void UpdateTotalCoin(int coin);
    void UpdateTotalGem(int gem);
    int GetAttemptCount() const;
    int GetWinCount() const;
    int GetOpenCount() const;
    int GetChestOpenCount() const;
    int GetChestEarnedCount() const;
    std::string GetAppVersion() const;
    int GetTotalCoin() const;
    int GetTotalGem() const;

    // Turns what the profile owes, as a chest or a gem pack grants it, into new totals, once. The grants of an earlier
    // run are paid at the login sync, before anything else reads the totals.
    void PayOwedGrants();
    bool HasPaidGrant(const std::string& grant) const;

    // These two take what one match adds.
    void UpdateGoals(int goalCount);
    void AddPoint(int point);

    // Sends the name that the profile has now.
    void ChangeDisplayName();

    // Presence: one of the words in `presence`.
    void UpdateInGameStatus(const std::string& status);
    std::string GetInGameStatus() const;

    // Friends. Declining also withdraws an own request and removes a friend.
    void RefreshAllFriendPanel();
    void AddToPlayerFriendsListDocument(const std::string& friendID);
    void AcceptFriendRequest(const std::string& friendID);
    void DeclineFriendRequest(const std::string& friendID);
    void CheckOnlineFriendsForPopup();
    void GetOnlineFriendsForFriendlyMatch(int slot);

    // The action is not called when the load fails. Guard one that might outlive what it captures.
    void LoadFriendProfileAction(const std::string& userID, ProfileAction action);
    void LoadFriendStatusAction(const std::string& userID, StatusAction action);

    // Invitations, which reach only a friend who is online.
    void InviteFriendToRoom(const std::string& friendID, const std::string& roomID);
    void AcceptRoomInvitation(const std::string& friendID);
    void DeclineRoomInvitation(const std::string& friendID);
    void AskToJoinTeam(const std::string& friendID);
    void AcceptJoinTeamRequest(const std::string& friendID, const std::string& roomID);
    void DeclineJoinTeamRequest(const std::string& friendID);
    void InviteFriendlyMatch(const std::string& friendID, const std::string& roomID, int slot);
    void DeclineFriendlyMatch(const std::string& friendID, const std::string& roomID, int slot);
    void DeleteSentInvitationsList() { invitedPlayersIDs.clear(); }

    void GetGlobalLeaderboard();
    void SearchByDisplayName(const std::string& text);

    // The server's certificate is not the one that the game was given, so logging in cannot succeed as it is.
    bool IsServerCertificateRefused() const;
    // Where the file of changes not yet sent was set aside at the start, being unreadable, if it was.
    std::optional<Path> JournalSetAside() const;

    const Path credentialsPath;
    bool ready = false;  // the first login sync has finished
    std::string currentUserID;
    std::string displayName;  // as last loaded or sent

    // A friend to invite as soon as the party room exists, and those invited who have not answered.
    std::string friendToInviteID;
    std::vector<std::string> invitedPlayersIDs;

private:
    struct Parts;

    void Awake() override;

    void serviceMessage(const protocol::ServiceMessage& message);
    void serviceDisconnect();
    void OnServiceRoomReady();
    void UpdateRoomNetworkAuth() const;
    void LoadPlayerObject();

    std::unique_ptr<Parts> _parts;
};

}  // namespace korvalen
