/*
 * Calls the second back end's client directly, as its buttons would. Every command first goes
 * through LoggedInClient, which refuses when there is no client and otherwise waits for a user id,
 * so no operation starts before the login.
 */
#include "drive/command.h"
#include "services/second_backend/second_backend_manager.h"

// No menu calls the second back end's client, so these stand in for its buttons.
namespace korvalen::drive {
namespace {

constexpr double kLoginSeconds = 60;

SecondBackendManager& LoggedInClient(Driver& driver) {
    const Handle<SecondBackendManager>& client = SecondBackendManager::Instance();
    if (!client) throw Refusal("the second back end is switched off");
    // An id that is not empty is the sign of a login. Frames run while it is awaited, for up to a
    // minute, so the first command may take long and later ones find the id there.
    if (!driver.RunUntil([&] { return !client->currentUserID.empty(); }, kLoginSeconds)) {
        throw Refusal("the second back end has not logged the player in");
    }
    return *client;
}

std::string Listen(Driver& driver, Arguments&) {
    SecondBackendManager& client = LoggedInClient(driver);
    client.Init();
    return '"' + client.currentUserID + '"';
}

std::string Earn(Driver& driver, Arguments& arguments) {
    SecondBackendManager& client = LoggedInClient(driver);
    // The cast drops a fraction, so 12.7 sends 12; the upper bound fits an int. The totals are
    // taken over last, after the points and the name have been handed to the client.
    client.AddPoint(static_cast<int>(arguments.NumberWithin(0, 1e6)));
    client.ChangeDisplayName();
    client.SyncFromServiceToDataManager();
    return {};
}

std::string FillLists(Driver& driver, Arguments&) {
    SecondBackendManager& client = LoggedInClient(driver);
    client.RefreshAllFriendPanel();
    client.GetGlobalLeaderboard();
    return {};
}

// Makes a plain function for the table out of a client method that takes one user id. The client
// is evaluated before the argument, so the login is awaited before the id is read.
template <void (SecondBackendManager::*kOperation)(const std::string&)>
std::string WithPlayer(Driver& driver, Arguments& arguments) {
    (LoggedInClient(driver).*kOperation)(arguments.Word());
    return {};
}

constexpr Command kCommands[] = {
    {"second-listen", "has the second back end's messages handled, and gives its user id", Listen},
    {"second-earn", "POINTS: sends them and the name, and takes its totals over", Earn},
    {"second-lists", "fills the friends and league tabs from it", FillLists},
    {"second-befriend", "USER_ID", WithPlayer<&SecondBackendManager::AddToPlayerFriendsListDocument>},
    {"second-accept", "USER_ID", WithPlayer<&SecondBackendManager::AcceptFriendRequest>},
    {"second-join", "USER_ID: asks to join their party", WithPlayer<&SecondBackendManager::AskToJoinTeam>},
};

}  // namespace

std::span<const Command> SecondBackendCommands() {
    return kCommands;
}

}  // namespace korvalen::drive
