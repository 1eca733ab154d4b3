#pragma once

#include <vector>

#include "services/menus/player_rows.h"

// The panels and popups that the back ends fill. Each is a service of the scene, and may be missing. A list that is
// shown replaces the one before it, and an empty one brings up its panel's empty text.
namespace korvalen {

class FriendPanels {
public:
    virtual void ShowFriendLeaderboard(const std::vector<RankedPlayer>& rows) = 0;
    virtual void ShowOnlineFriends(const std::vector<PlayerSummary>& rows) = 0;
    virtual void ShowFriendRequests(const std::vector<OpenFriendRequest>& rows) = 0;
    // On the requests tab's badge, which shows only above zero.
    virtual void ShowReceivedRequestCount(int count) = 0;
    // The three lists are up to date, and their panels can be opaque again.
    virtual void OnFriendListsLoaded() = 0;

    // Back to the text that invites a search.
    virtual void ResetSearch() = 0;
    // With no rows, the list is blank: a search is on its way.
    virtual void ShowSearchResults(const std::vector<FoundPlayer>& rows) = 0;
    virtual void ShowSearchNotFound(const std::string& message) = 0;
    virtual void ShowSearchRefusal(const std::string& message) = 0;  // in the message view
    virtual void ClearSearchInput() = 0;

    virtual bool AreFriendPanelsOpen() const = 0;
    virtual void ShowFriendButtonNotification() = 0;
    virtual void HideFriendRequestPanel() = 0;

protected:
    ~FriendPanels() = default;
};

class LeaguePanel {
public:
    virtual void ShowGlobalLeaderboard(const std::vector<RankedPlayer>& rows) = 0;
    virtual void ShowPinnedPlayerRow(const RankedPlayer& row) = 0;

protected:
    ~LeaguePanel() = default;
};

class SocialPopups {
public:
    virtual void OpenFriendOnlinePopup(const std::string& displayName) = 0;
    virtual void CloseFriendOnlinePopup() = 0;
    // The name on that popup; empty while it is closed.
    virtual std::string AnnouncedFriend() const = 0;

    virtual void ShowRoomInvitation(const PlayerSummary& sender, const std::string& roomID) = 0;
    virtual void ShowJoinRequest(const PlayerSummary& sender) = 0;
    virtual void ShowFriendlyMatchInvitation(const PlayerSummary& sender, const std::string& roomID, int slot) = 0;

    // A friend has granted the player's request: join that party room and return to the home panel.
    virtual void OnJoinRequestAccepted(const std::string& roomID) = 0;

protected:
    ~SocialPopups() = default;
};

class FriendlyMatchGuests {
public:
    virtual void ShowFriendsForSlot(const std::vector<PlayerSummary>& rows, int slot) = 0;
    virtual void OnFriendlyMatchInvitationDeclined(const std::string& friendID) = 0;
    virtual void ShowNotificationMessageOnFriendlyMatch(const std::string& message) = 0;

protected:
    ~FriendlyMatchGuests() = default;
};

}  // namespace korvalen
