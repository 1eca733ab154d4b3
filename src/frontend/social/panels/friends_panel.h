/*
 * Declares the component behind the friends tab, which is driven through the FriendPanels
 * interface and calls the back end from its own buttons. The static Build makes the component and
 * sets its handles, which the other methods then use unchecked. Building is kept in
 * friends_panel_layout.cpp, along with ShowSearchNotFound, which creates widgets as well.
 */
#pragma once

#include "client/gui/framework/widgets_fwd.h"
#include "engine/scene/component.h"
#include "frontend/menu/widgets/tab_group.h"
#include "services/menus/social_hooks.h"

namespace korvalen {

class FriendRequestPopup;
class NotificationBubble;
class OrvoMenuManager;

// The menu's friends tab: the friends' leaderboard, those who are online, the open requests, and the search.
class FriendsPanel final : public Component, public FriendPanels {
public:
    // Both arguments are kept as references, so the menu and the popup must outlive this panel.
    FriendsPanel(OrvoMenuManager& menu, FriendRequestPopup& requestPopup)
        : _menu(menu), _friendRequest_Panel(requestPopup) {}

    static FriendsPanel& Build(OrvoMenuManager& menu, FriendRequestPopup& requestPopup);

    void ShowFriendLeaderboard(const std::vector<RankedPlayer>& rows) override;
    void ShowOnlineFriends(const std::vector<PlayerSummary>& rows) override;
    void ShowFriendRequests(const std::vector<OpenFriendRequest>& rows) override;
    void ShowReceivedRequestCount(int count) override;
    void OnFriendListsLoaded() override;

    void ResetSearch() override;
    void ShowSearchResults(const std::vector<FoundPlayer>& rows) override;
    // Leaves the message where the results would be, until the content is next cleared.
    void ShowSearchNotFound(const std::string& message) override;
    void ShowSearchRefusal(const std::string& message) override;
    void ClearSearchInput() override;

    bool AreFriendPanelsOpen() const override;
    void ShowFriendButtonNotification() override;
    void HideFriendRequestPanel() override;

private:
    // Makes an empty page and the button that chooses it, and returns the page for the caller to
    // fill.
    SceneObject& BuildTab(SceneObject& strip, SceneObject& pages, const std::string& name, std::string caption,
                          std::string icon);
    void BuildSearch(SceneObject& page);

    void OnSearchFriendButton_Pressed();
    void OnRefreshButtonPressed();

    OrvoMenuManager& _menu;
    FriendRequestPopup& _friendRequest_Panel;
    TabGroup _tabs;
    std::vector<Handle<ui::CanvasGroup>> _loadedLists;  // faint until the back end has first answered
    // The contents are the parents of the rows, not the pages that the tabs switch between.
    Handle<SceneObject> _friends_Content;
    Handle<SceneObject> _onlineFriends_Content;
    Handle<SceneObject> _requests_Content;
    Handle<SceneObject> _search_Content;
    // The hint shown before a search; it is switched by hand in ResetSearch and ShowSearchResults.
    Handle<SceneObject> _emptySearch_Text;
    Handle<ui::InputField> _searchInput;
    Handle<NotificationBubble> _inviteTabButtonNotification;
};

}  // namespace korvalen
