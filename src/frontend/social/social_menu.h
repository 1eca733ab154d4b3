#pragma once

#include "engine/scene/component.h"
#include "services/menus/social_hooks.h"

namespace korvalen {

class FriendOnlinePopup;
class FriendlyMatchInvitationPopup;
class GUIViewFriendlyMatch;
class JoinTeamRequestPopup;
class OrvoMenuManager;
class RoomInvitePopup;

// The social side of the main menu. It builds the friends and league tabs and the popups, offers them to the back ends
// as the services of social_hooks.h, and passes news of a friendly match on to that screen.
class SocialMenu final : public Component, public SocialPopups, public FriendlyMatchGuests {
public:
    explicit SocialMenu(OrvoMenuManager& menu) : _menu(menu) {}

    static void Build(OrvoMenuManager& menu);

    void OpenFriendOnlinePopup(const std::string& displayName) override;
    void CloseFriendOnlinePopup() override;
    std::string AnnouncedFriend() const override;
    void ShowRoomInvitation(const PlayerSummary& sender, const std::string& roomID) override;
    void ShowJoinRequest(const PlayerSummary& sender) override;
    void ShowFriendlyMatchInvitation(const PlayerSummary& sender, const std::string& roomID, int slot) override;
    void OnJoinRequestAccepted(const std::string& roomID) override;

    void ShowFriendsForSlot(const std::vector<PlayerSummary>& rows, int slot) override;
    void OnFriendlyMatchInvitationDeclined(const std::string& friendID) override;
    void ShowNotificationMessageOnFriendlyMatch(const std::string& message) override;

private:
    GUIViewFriendlyMatch& FriendlyMatch() const;

    OrvoMenuManager& _menu;
    Handle<FriendOnlinePopup> _friendOnlinePopup;
    Handle<RoomInvitePopup> _roomInvite_Panel;
    Handle<JoinTeamRequestPopup> _joinRequestPopup;
    Handle<FriendlyMatchInvitationPopup> _friendlyMatchInvitation_Popup;
};

}  // namespace korvalen
