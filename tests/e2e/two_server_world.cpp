/*
 * Starts the servers, each behind a delaying proxy that serves as its public address, and lets
 * tests kill and restart them. What tests check comes from two sides: SQL on the shared database
 * for what the servers hold, and files in a player's folder for what the game saved. Changes reach
 * the database some time after a match, so the Await methods poll it until a deadline.
 */
#include "e2e/two_server_world.h"

#include <chrono>
#include <csignal>
#include <ostream>
#include <stdexcept>
#include <thread>

#include <fmt/core.h>

#include "platform/backend/change_journal.h"
#include "protocol/server_list.h"
#include "server/storage/database.h"
#include "server/waiting.h"
#include "support/free_port.h"

namespace korvalen {

namespace {

std::string Describe(const TwoServerWorld::Totals& totals) {
    return fmt::format("{} coins, {} gems, {} points after {} matches", totals.coins, totals.gems, totals.points,
                       totals.attempts);
}

// A null column becomes -1, the value that Totals starts with, so that a figure never stored
// differs from a real 0.
int64_t NumberOrNone(const server::SqlRow& row, int column) {
    return row.IsNull(column) ? -1 : row.Number(column);
}

}  // namespace

// The sites are the last member and so are destroyed first: the servers are gone before the
// database that they use is.
TwoServerWorld::TwoServerWorld(bool restartsDatabase, Regions regions)
    : CircleOfFriends(NoServer{}), _outages(restartsDatabase ? std::make_unique<PostgresOutages>() : nullptr) {
    if (Unavailable()) return;
    for (const char* name : {"eu", regions == Regions::Two ? "us" : "eu2"}) {
        // A deque keeps its elements in place as it grows, so references to a site stay good.
        Site& site = _sites.emplace_back();
        site.name = name;
        // The region is the first two letters, so "eu2" gives "eu".
        site.region = std::string(name).substr(0, 2);
        const protocol::HostAndPort address{"127.0.0.1", FreePort()};
        // The proxy has to exist before Start, which passes its address to the server as the
        // public one.
        site.far = std::make_unique<FaultyProxy>(address);
        site.far->SetConditions({.delaySeconds = kFarDelaySeconds});
        Start(site, address);
        site.given = site.program->Endpoint();
    }
    AwaitEachOther();
}

TwoServerWorld::~TwoServerWorld() = default;

const char* TwoServerWorld::Unavailable() const {
    if (_database.Unavailable()) return kNoPostgres;
    if (_outages && _outages->Unavailable()) return kNoPostgresOutages;
    return nullptr;
}

void TwoServerWorld::AwaitEachOther() const {
    Network network;
    // Every server is asked, since one may know of both while the other still lists only itself.
    for (const Site& site : _sites) AwaitServersListed(network, site.given, _sites.size());
}

const ServerEndpoint& TwoServerWorld::ServerIn(const std::string& server) const {
    const auto site = std::ranges::find(_sites, server, &Site::name);
    if (site == _sites.end()) throw std::logic_error("No server " + server);
    return site->given;
}

void TwoServerWorld::Start(Site& site, const protocol::HostAndPort& address) const {
    // Folder, address and public address depend only on the site, so a server started again gets
    // the same ones as before.
    site.program.emplace(
        FolderOf(fmt::format("server-{}", site.name)), address, _database.Url(),
        std::vector<std::string>{"--region", site.region, "--public-address", site.far->Address().ToString()});
}

void TwoServerWorld::KillServer(const std::string& server) {
    const auto site = std::ranges::find(_sites, server, &Site::name);
    site->program->StopWith(SIGKILL);
    // An empty program marks the server as down, which StartServer checks. The proxy and the given
    // endpoint stay for the restart.
    site->program.reset();
}

void TwoServerWorld::StartServer(const std::string& server) {
    const auto site = std::ranges::find(_sites, server, &Site::name);
    if (!site->program) Start(*site, site->given.address);
}

std::string TwoServerWorld::RegionOf(const std::string& name) const {
    std::string region;
    // A player may have several presence rows. They come oldest heartbeat first and each
    // overwrites the last, so rows for eu and then us leave "us".
    OpenDatabase()->Query(
        "SELECT servers.region FROM players JOIN presence ON presence.user_id = players.user_id "
        "JOIN servers ON servers.server_id = presence.server_id WHERE players.display_name = $1 "
        "ORDER BY presence.heartbeat",
        {name}, [&](const server::SqlRow& row) { region = row.Text(0); });
    return region;
}

TwoServerWorld::Totals TwoServerWorld::TotalsOf(const std::string& name) const {
    Totals totals;
    OpenDatabase()->Query(
        "SELECT total_coin, total_gem, total_point, attempt_count FROM players WHERE display_name = $1", {name},
        [&](const server::SqlRow& row) {
            // Runs only if the player has a row; without one, all four totals stay -1.
            totals = {NumberOrNone(row, 0), NumberOrNone(row, 1), NumberOrNone(row, 2), NumberOrNone(row, 3)};
        });
    return totals;
}

TwoServerWorld::Totals TwoServerWorld::ProfileTotalsOf(const std::string& name) const {
    const DataNode profile = ProfileOf(name);
    return {profile["coin"].AsInt(), profile["gem"].AsInt(), profile["pointCount"].AsInt(),
            profile["attemptCount"].AsInt()};
}

size_t TwoServerWorld::CountUnsentChanges(const std::string& name) const {
    return ChangeJournal(FolderOf(name) / "backend.changes").Unacknowledged().size();
}

int64_t TwoServerWorld::CountAccounts() const {
    return OpenDatabase()->QueryNumber("SELECT COUNT(*) FROM accounts").value();
}

void TwoServerWorld::AwaitTotals(const std::string& name, const Totals& expected) const {
    Totals totals;
    // Each poll stores what it read, so the failure message can tell the last totals seen.
    Await([&] { return (totals = TotalsOf(name)) == expected; },
          [&] { return fmt::format("{} has {} at the server, not {}", name, Describe(totals), Describe(expected)); });
}

void TwoServerWorld::AwaitOfferedRooms(int64_t count) const {
    // One connection serves all the polls.
    const std::unique_ptr<server::Database> database = OpenDatabase();
    Await([&] { return database->QueryNumber("SELECT COUNT(*) FROM room_offers").value() == count; },
          [&] { return fmt::format("The servers do not offer {} rooms", count); });
}

void TwoServerWorld::Await(const std::function<bool()>& holds, const std::function<std::string()>& failure) {
    const auto deadline =
        std::chrono::steady_clock::now() + std::chrono::duration<double>(ChildProcess::kPatienceSeconds);
    // The condition is tested before the deadline, so it gets at least one try, and the failure
    // text is built only when time is up.
    while (!holds()) {
        if (std::chrono::steady_clock::now() > deadline) throw std::runtime_error(failure());
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
}

TwoServerWorld::Earnings TwoServerWorld::ReadResults(DrivenGame& game) {
    game.Wait("matchTitle_Text");
    const std::vector<std::string> texts = game.Texts();
    const auto shows = [&](const char* text) { return std::ranges::count(texts, text) > 0; };
    // A win gives 3 points, a draw 1, and anything else counts as a loss at -1, for which the
    // coins stay 0.
    Earnings earned{.points = shows("Win") ? 3 : shows("Draw") ? 1 : -1};
    if (earned.points > 0) {
        // The coins may appear later than the title, so the texts are read again once a "+" is
        // there. The number parser accepts the sign: "+25" gives 25.
        game.WaitText("+");
        for (const std::string& text : game.Texts()) {
            if (text.starts_with('+')) earned.coins = std::stoi(text);
        }
    }
    // The first win asks for a rating.
    if (std::ranges::count(game.Widgets(), "rateUsClose_Button") > 0) game.Tap("rateUsClose_Button");
    return earned;
}

std::ostream& operator<<(std::ostream& stream, const TwoServerWorld::Totals& totals) {
    return stream << Describe(totals);
}

}  // namespace korvalen
