/*
 * Builds the friends tab: a header with the tab strip and the refresh button, and below it one
 * page for each tab. BuildTab makes a page and its button together and registers them with the
 * TabGroup, which later switches between them. Three pages then get a list from a shared helper,
 * while BuildSearch fills the fourth.
 */
#include "frontend/menu/orvo_menu_manager.h"
#include "frontend/menu/widgets/notification_bubble.h"
#include "frontend/social/list_layout.h"
#include "frontend/social/panels/friends_panel.h"

namespace korvalen {

using namespace kit;

FriendsPanel& FriendsPanel::Build(OrvoMenuManager& menu, FriendRequestPopup& requestPopup) {
    const Widget frame = ListPanel(menu.PanelOf(MenuTab::Friends));
    // The component is attached to the frame itself, so AreFriendPanelsOpen tells whether the
    // whole tab is showing.
    FriendsPanel& panel = *frame.With<FriendsPanel>(menu, requestPopup);
    const Widget header = Row(Group(frame)).Height(132);
    const Widget strip = TabStrip(header);
    Button(header, "refresh_Button", {.icon = "rematch"}, [&panel] { panel.OnRefreshButtonPressed(); }).Size(124);

    const Widget pages = Group(frame);
    SceneObject& friends = panel.BuildTab(strip, pages, "friends", "Friends", "friends");
    SceneObject& online = panel.BuildTab(strip, pages, "onlineFriends", "Online", "signal");
    SceneObject& requests = panel.BuildTab(strip, pages, "requests", "Requests", "invite");
    panel.BuildSearch(panel.BuildTab(strip, pages, "search", "Search", "search"));
    // The button is found by the name BuildTab gave it: "requests" plus "Tab_Button". Renaming
    // either part breaks this lookup, whose result is dereferenced at once.
    panel._inviteTabButtonNotification =
        NotificationBubble::Build(*strip.Object().Find("requestsTab_Button"), "inviteTabButtonNotification_Text");

    const auto list = [&panel](SceneObject& page, const char* name, const char* icon,
                               const char* whenEmpty) -> SceneObject& {
        SceneObject& content = PlayerList(page, name)->Content().Object();
        EmptyNote(page, content, icon, whenEmpty);
        // The group is added to the page rather than to its content, so the note for an empty list
        // is faint as well until OnFriendListsLoaded. The search page has no such group, since it
        // waits for no first load.
        panel._loadedLists.emplace_back(page.Add<ui::CanvasGroup>())->SetAlpha(0.5F);
        return content;
    };
    panel._friends_Content =
        list(friends, "friends_Content", "friends", "No friends yet. Search for a player to add one!");
    panel._onlineFriends_Content =
        list(online, "onlineFriends_Content", "signal", "None of your friends is online right now");
    panel._requests_Content = list(requests, "requests_Content", "invite", "No friend requests");

    // Choosing is what deactivates the other pages, so this must follow the last BuildTab; a page
    // added afterwards would stay active beside the chosen one.
    panel._tabs.Choose(friends);
    menu.onOnlineFriendsWanted.Subscribe(panel, [&panel, &online] { panel._tabs.Choose(online); });
    return panel;
}

SceneObject& FriendsPanel::BuildTab(SceneObject& strip, SceneObject& pages, const std::string& name,
                                    std::string caption, std::string icon) {
    SceneObject& page = Group(pages, name + "_Panel");
    const ButtonLook look{.caption = std::move(caption), .icon = std::move(icon), .textSize = 54};
    // The page is captured by reference, which stays valid after this method returns because the
    // page belongs to the scene. A press just switches pages and loads nothing.
    _tabs.Add(*Tab(strip, name + "Tab_Button", look, [this, &page] { _tabs.Choose(page); }), page);
    return page;
}

void FriendsPanel::BuildSearch(SceneObject& page) {
    Column(page, {.spacing = 20});
    const Widget bar = Row(Group(page)).Height(116);
    _searchInput = TextField(bar, "searchInput", "A player's name");
    // Submitting the field and pressing the button share one handler. It reads the field itself,
    // so the submitted text is ignored here.
    _searchInput->onSubmit.Subscribe(*this, [this](const std::string&) { OnSearchFriendButton_Pressed(); });
    Button(bar, "searchFriend_Button", {.caption = "Find", .icon = "search", .color = theme::kMain, .textSize = 50},
           [this] { OnSearchFriendButton_Pressed(); });

    const Widget results = PlayerList(page, "search_Content");
    _search_Content = results->Content().Object();
    _emptySearch_Text = EmptyNote(results, *_search_Content, "search", "Find other players by the start of their name");
}

void FriendsPanel::ShowSearchNotFound(const std::string& message) {
    // The empty result comes first, to clear the old rows and the hint before the note goes into
    // the same content.
    ShowSearchResults({});
    const Widget note = Column(Group(*_search_Content).Height(600));
    Icon(note, "question").Size(150)->SetAlpha(0.55F);
    Label(note, "notFoundText", message, {.color = theme::kMutedText}).Height(70);
}

}  // namespace korvalen
