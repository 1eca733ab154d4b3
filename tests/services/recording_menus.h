/*
 * Takes the place of the game's menus in tests of the services. One object implements eight hook
 * interfaces and provides itself under each of them when it is built, so services that look up a
 * hook reach it. What they report lands in public fields, which tests read, wait on and sometimes
 * reset. Rows become text through the TextOf overload for their type, and messages from several
 * hooks share news in the order in which they came. Lists of rows are replaced by each call, while
 * totals and news grow.
 */
#pragma once

#include <map>

#include <fmt/core.h>

#include "engine/scene/service_registry.h"
#include "services/menus/menu_hooks.h"
#include "services/menus/social_hooks.h"

namespace korvalen {

// Menus that only remember what they were told, lists and popups as short texts.
struct RecordingMenus final : ProfileDisplay,
                              MenuToasts,
                              GiftOffer,
                              MatchDefaults,
                              FriendPanels,
                              LeaguePanel,
                              SocialPopups,
                              FriendlyMatchGuests {
    using Texts = std::vector<std::string>;

    // The list has to name each hook interface among the bases: one that is left out still
    // compiles but is not provided by this object.
    explicit RecordingMenus(ServiceRegistry& services) {
        ProvideAs<ProfileDisplay, MenuToasts, GiftOffer, MatchDefaults, FriendPanels, LeaguePanel, SocialPopups,
                  FriendlyMatchGuests>(services);
    }

    void SetProfile(const std::string& displayName) override { name = displayName; }
    // Appends, so a test can check the whole run of values shown for a total and not just the last
    // one.
    void ShowTotal(Total total, int value) override { totals[total].push_back(value); }
    void ShowNotificationMessage(const std::string& message) override { news.push_back(message); }

    void ShowGiftButton() override { isGiftShown = true; }
    // Closing and hiding clear the same flag, so a test cannot tell them apart.
    void CloseGiftButton() override { isGiftShown = false; }
    void HideGiftButton() override { isGiftShown = false; }
    // No hook changes this answer: it stays false until a test sets the field.
    bool IsLocalPlayerReady() const override { return isPlayerReady; }
    void OnRewardGranted() override { ++rewards; }

    void SetTeamCount(int playerCount) override { teamCount = playerCount; }
    void SetMatchMakingVersion(const std::string& version) override { matchMakingVersion = version; }

    void ShowFriendLeaderboard(const std::vector<RankedPlayer>& rows) override { friends = TextsOf(rows); }
    void ShowOnlineFriends(const std::vector<PlayerSummary>& rows) override { online = TextsOf(rows); }
    void ShowFriendRequests(const std::vector<OpenFriendRequest>& rows) override { requests = TextsOf(rows); }
    void ShowReceivedRequestCount(int count) override {
        requestCount = count;
        // Keeps the rows as they stood when the count came. An empty copy beside a count of 2
        // shows that the count was reported before the rows.
        requestsWhenCounted = requests;
    }
    // A counter and not a flag, so that a waiting test can tell a new load from an earlier one.
    void OnFriendListsLoaded() override { ++redraws; }
    void ResetSearch() override { found.clear(); }
    void ShowSearchResults(const std::vector<FoundPlayer>& rows) override { found = TextsOf(rows); }
    // Takes the place of the results as a single row, whereas a refusal goes to news and leaves
    // the earlier results standing.
    void ShowSearchNotFound(const std::string& message) override { found = {message}; }
    void ShowSearchRefusal(const std::string& message) override { news.push_back(message); }
    void ClearSearchInput() override { wasSearchInputCleared = true; }
    // Code that asks is told that the panels are closed, whatever was shown before.
    bool AreFriendPanelsOpen() const override { return false; }
    // Nothing here clears this mark, so a test that waits for a second one must reset it first.
    void ShowFriendButtonNotification() override { isFriendButtonMarked = true; }
    void HideFriendRequestPanel() override {}

    void ShowGlobalLeaderboard(const std::vector<RankedPlayer>& rows) override { league = TextsOf(rows); }
    void ShowPinnedPlayerRow(const RankedPlayer& row) override { pinned = TextOf(row); }

    void OpenFriendOnlinePopup(const std::string& displayName) override { announced = displayName; }
    // An empty name stands for a closed popup, which is also what AnnouncedFriend() then returns.
    void CloseFriendOnlinePopup() override { announced.clear(); }
    std::string AnnouncedFriend() const override { return announced; }
    void ShowRoomInvitation(const PlayerSummary& sender, const std::string& roomID) override {
        news.push_back(SenderText(sender) + " invites to " + roomID);
    }
    void ShowJoinRequest(const PlayerSummary& sender) override { news.push_back(SenderText(sender) + " asks to join"); }
    void ShowFriendlyMatchInvitation(const PlayerSummary& sender, const std::string& roomID, int slot) override {
        // Ann with 7 points and 4 goals, slot 5 and room "room" give "Ann (7, 4) offers seat 5 of
        // room".
        news.push_back(fmt::format("{} offers seat {} of {}", SenderText(sender), slot, roomID));
    }
    void OnJoinRequestAccepted(const std::string& roomID) override { news.push_back("join " + roomID); }

    // Kept by slot, so filling one seat's list leaves the others as they were.
    void ShowFriendsForSlot(const std::vector<PlayerSummary>& rows, int slot) override { guests[slot] = TextsOf(rows); }
    // Holds the ID and not the name, and just that of the last friend who declined.
    void OnFriendlyMatchInvitationDeclined(const std::string& friendID) override { decliner = friendID; }
    void ShowNotificationMessageOnFriendlyMatch(const std::string& message) override { news.push_back(message); }

    std::string name, matchMakingVersion, pinned, announced, decliner;
    std::map<Total, std::vector<int>> totals;
    std::map<int, Texts> guests;
    Texts news, friends, online, requests, requestsWhenCounted, found, league;
    int rewards = 0, teamCount = 0, redraws = 0, requestCount = 0;
    bool isGiftShown = false, isPlayerReady = false, wasSearchInputCleared = false, isFriendButtonMarked = false;

private:
    template <class... Hooks>
    void ProvideAs(ServiceRegistry& services) {
        (services.Provide<Hooks>(*this), ...);
    }

    static std::string SenderText(const PlayerSummary& user) {
        return fmt::format("{} ({}, {})", user.displayName, user.point, user.goal);
    }
    static std::string TextOf(const PlayerSummary& row) { return row.displayName + " in " + row.inGameStatus; }
    // A friend is marked by a star: "Ann *".
    static std::string TextOf(const FoundPlayer& row) { return row.player.displayName + (row.isFriend ? " *" : ""); }
    static std::string TextOf(const OpenFriendRequest& row) {
        return (row.isReceived ? "from " : "to ") + row.player.displayName;
    }
    // The player's own row reads "me" whatever the display name, as in "2. me 0"; another's reads
    // "1. Ann 7".
    static std::string TextOf(const RankedPlayer& row) {
        return fmt::format("{}. {} {}", row.rank, row.isPlayer ? "me" : row.displayName, row.point);
    }
    // The element type picks the overload of TextOf. The order of the rows is kept, and no rows
    // give an empty list.
    static Texts TextsOf(const auto& rows) {
        Texts texts;
        for (const auto& row : rows) texts.push_back(TextOf(row));
        return texts;
    }
};

}  // namespace korvalen
