/*
 * Runs NearestServers against real test servers and checks which one it holds as current, how it
 * orders and finds the others, when it moves on and what it leaves in the list file. Most tests
 * follow one path: subscribe to the signals, stop a server or disturb its road, report the loss,
 * poll the network until the check is over, then look at the state. The fixture reaches its
 * servers through proxies, whose delays decide which is nearer. Tests outside it build smaller
 * settings of their own.
 */
#include "platform/net/nearest_servers.h"

#include <algorithm>
#include <cctype>

#include <gmock/gmock.h>

#include "platform/net/server_list_file.h"
#include "platform/net/server_road.h"
#include "server/test_database.h"
#include "server/test_server.h"
#include "server/waiting.h"
#include "support/log_capture.h"
#include "support/temporary_folder.h"

namespace korvalen {
namespace {

using protocol::Region;
using protocol::ServerEntry;
using testing::ElementsAre;
using testing::Field;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

// Compares the address alone. Region and fingerprint go unchecked, so a test that cares for them
// has to look at them apart.
MATCHER_P(At, address, "") {
    return arg.address == address;
}

// Rounds in quick succession, so that what a server's list leaves out is soon known.
constexpr ServerRounds kQuickRounds{.refreshSeconds = 0.2, .retrySeconds = 0.1};

// Two servers of one database, in Europe and the US, each listed at a road of its own. The European one, which the game
// is given, is farther. The game keeps what it learns in a list file.
struct NearestServersTest : testing::Test {
    // Both servers must be in the database's table before the game asks, or its first list might
    // hold only one. The last wait ends once the game knows both and has left the given European
    // server, so each test begins with the US server as the current one.
    void SetUp() override {
        // The skip leaves SetUp, and GoogleTest then does not run the test's body, which would
        // otherwise use the empty optionals.
        if (database.Unavailable()) GTEST_SKIP() << kNoPostgres;
        europe.emplace(europeRoad.Lead(database.Options({.region = "eu"})));
        us.emplace(usRoad.Lead(database.Options({.region = "us"})));
        // The US road gets no delay, so these 50 ms are what makes the US server the nearer one.
        europeRoad.proxy.SetConditions({.delaySeconds = 0.05});
        given = europeRoad.Endpoint(*europe);
        usAt = usRoad.Endpoint(*us);
        AwaitBothListed();
        MakeServers();
        PollUntil(network,
                  [&] { return servers->Servers().size() == 2 && servers->Current().address != given.address; });
    }

    // A new NearestServers has a signal of its own, so each one needs a new subscription. moves is
    // not cleared and gathers over a restart.
    void MakeServers() {
        servers.emplace(network, given, clock, listFile, kQuickRounds);
        servers->movedOn.Subscribe(lifetime, [this](const ServerEntry& now) { moves.push_back(now); });
    }

    // As the game starts again after the given server was killed.
    void StartAgainWithTheGivenServerDown() {
        // The old game must be gone before the server stops. Otherwise it could notice and save a
        // shorter list, and the new one is meant to start from the list that holds both.
        servers.reset();
        europe->Stop();
        MakeServers();
    }

    // While the game finds out whether a server that it lost touch with is gone.
    void AwaitCheck() {
        PollUntil(network, [&] { return !servers->IsCheckingLoss(); });
    }

    // A file that was never written counts as an empty list here, while a malformed one still
    // throws.
    std::vector<ServerEntry> Saved() const { return ReadServerList(listFile).value_or(SavedServerList{}).servers; }

    // Each server enters itself in the table a moment after it starts.
    void AwaitBothListed() { AwaitServersListed(network, europe->Endpoint(), 2); }

    // Members are destroyed from the last to the first, so the order counts: lifetime goes before
    // moves, which the subscription writes to, and servers before the clock and network that it
    // was given.
    LogCapture log;
    TemporaryFolder folder;
    const Path listFile = folder / "servers.json";
    TestDatabase database{Engine::Postgres};
    ServerRoad europeRoad, usRoad;
    std::optional<TestServer> europe, us;
    ServerEndpoint given, usAt;
    Network network;
    SystemClock clock;
    std::optional<NearestServers> servers;
    std::vector<ServerEntry> moves;
    Lifetime lifetime;
};

TEST_F(NearestServersTest, PicksTheNearestAndFindsEachRegionAtTheAddressThatTheGameUses) {
    EXPECT_THAT(servers->Servers(), ElementsAre(At(usAt.address), At(given.address)));
    EXPECT_EQ(servers->Current().address, usAt.address);
    EXPECT_EQ(servers->Current().fingerprint, usAt.fingerprint);

    EXPECT_EQ(servers->Find(Region::Eu), (ServerEntry{Region::Eu, given.address, given.fingerprint}));
    EXPECT_EQ(servers->Find(Region::Us)->address, usAt.address);
    // Region::None stands for no wish in particular and gives the nearest server, whereas a region
    // that has no server gives nothing.
    EXPECT_EQ(servers->Find(Region::None)->address, usAt.address);
    EXPECT_EQ(servers->Find(Region::Jp), std::nullopt);
    EXPECT_THAT(moves, IsEmpty()) << "moving to a nearer server loses nothing";
}

TEST_F(NearestServersTest, MovesOnFromAServerOnceItFailsWhileAnotherAnswersAndForgetsItOnceItIsGone) {
    int othersLost = 0;
    servers->otherLost.Subscribe(lifetime, [&](const ServerEndpoint&) { ++othersLost; });
    // Kept as a value of its own, since Current() names the other server by the time the same loss
    // is reported again below.
    const ServerEndpoint lost = servers->Current();
    us->Stop();
    servers->ReportLost(lost);
    EXPECT_TRUE(servers->IsCheckingLoss());
    EXPECT_EQ(servers->Current().address, lost.address) << "not before every server has been asked";
    AwaitCheck();
    EXPECT_EQ(servers->Current().address, given.address);
    ASSERT_THAT(moves, ElementsAre(Field(&ServerEntry::region, Region::Eu)));
    EXPECT_EQ(othersLost, 0) << "the move tells of it";

    servers->ReportLost(lost);
    EXPECT_FALSE(servers->IsCheckingLoss()) << "it is known to be gone";
    EXPECT_EQ(moves.size(), 1U);
    // The move comes first and the forgetting later: the US server stays findable until a newer
    // list from the European one leaves it out.
    PollUntil(network, [&] { return !servers->Find(Region::Us); });
    EXPECT_THAT(servers->Servers(), ElementsAre(At(given.address)));

    // With no other to answer in its place, the game stays where it is, and is not told of a move.
    europe->Stop();
    servers->ReportLost(given);
    EXPECT_FALSE(servers->IsCheckingLoss());
    EXPECT_EQ(servers->Current().address, given.address);
    EXPECT_EQ(moves.size(), 1U);
}

// The player's connections are dropped, and then their link is down for a while.
TEST_F(NearestServersTest, StaysOnAServerThatAnswersAfterADropAndWhileNoneAnswers) {
    std::vector<protocol::HostAndPort> othersLost;
    servers->otherLost.Subscribe(lifetime, [&](const ServerEndpoint& lost) { othersLost.push_back(lost.address); });
    // This breaks the open connections but leaves the road usable, so the check finds the server
    // answering and nothing is lost.
    usRoad.proxy.DropConnections();
    servers->ReportLost(usAt);
    AwaitCheck();
    EXPECT_TRUE(log.Contains("The server at " + usAt.address.ToString() + " answers again"));

    // With both roads cut, no server can answer in place of another. The check must still come to
    // an end, and without a move.
    for (ServerRoad* road : {&europeRoad, &usRoad}) road->proxy.SetConditions({.isCut = true});
    servers->ReportLost(usAt);
    servers->ReportLost(given);
    AwaitCheck();
    EXPECT_EQ(servers->Current().address, usAt.address);

    // The log already holds the US server's "answers again" from the first half, so only what is
    // added after this point may count.
    const size_t logged = log.Text().size();
    europeRoad.proxy.SetConditions({.delaySeconds = 0.05});
    usRoad.proxy.SetConditions({});
    // Waits for both reported servers, so that neither loss is still open when the final checks
    // look for moves.
    PollUntil(network, [&] {
        const std::string since = log.Text().substr(logged);
        return since.find("The server at " + usAt.address.ToString() + " answers again") != std::string::npos &&
               since.find("The server at " + given.address.ToString() + " answers again") != std::string::npos;
    });
    EXPECT_EQ(servers->Current().address, usAt.address);
    EXPECT_THAT(moves, IsEmpty());
    EXPECT_THAT(othersLost, IsEmpty());
}

TEST_F(NearestServersTest, TellsOnceOfAnotherServerThatIsGoneAndStaysWhereItIs) {
    std::vector<protocol::HostAndPort> othersLost;
    servers->otherLost.Subscribe(lifetime, [&](const ServerEndpoint& lost) { othersLost.push_back(lost.address); });
    europe->Stop();
    // Two reports before the check is over and a third after it must make one signal between them.
    servers->ReportLost(given);
    servers->ReportLost(given);
    AwaitCheck();
    servers->ReportLost(given);
    EXPECT_THAT(othersLost, ElementsAre(given.address));
    EXPECT_EQ(servers->Current().address, usAt.address);
    EXPECT_THAT(moves, IsEmpty());
}

// A server that does not answer the timed requests only goes to the end; the game leaves it once a connection of its
// own there fails.
TEST_F(NearestServersTest, PassesOverAGivenServerThatIsDownAtStartAndLeavesItOnlyWhenAConnectionThereFails) {
    // The restart below depends on this list, as it is how the new game knows the US server from
    // the beginning.
    EXPECT_THAT(Saved(), ElementsAre(At(usAt.address), At(given.address)));

    StartAgainWithTheGivenServerDown();
    // The file and the memory differ from here on: the file drops the stopped server with the next
    // list, while Servers() keeps it behind the one that answers.
    PollUntil(network, [&] { return Saved().size() == 1; });
    EXPECT_THAT(Saved(), ElementsAre(At(usAt.address)));
    EXPECT_THAT(servers->Servers(), ElementsAre(At(usAt.address), At(given.address)))
        << "the given server is kept, as it may come back";
    // Finding without a region and the current server part here: the first already gives the
    // nearest that answers, while the game itself still holds to the given one.
    EXPECT_EQ(servers->Find(Region::None)->address, usAt.address);
    EXPECT_EQ(servers->Current().address, given.address);
    EXPECT_THAT(moves, IsEmpty());

    servers->ReportLost(given);
    AwaitCheck();
    EXPECT_EQ(servers->Current().address, usAt.address);
    EXPECT_EQ(servers->Current().fingerprint, usAt.fingerprint);
    EXPECT_THAT(moves, ElementsAre(Field(&ServerEntry::region, Region::Us)));
}

TEST_F(NearestServersTest, MovesOnToASavedServerWhenTheGivenOneIsLostBeforeAnyListIsIn) {
    StartAgainWithTheGivenServerDown();
    // Reported before the network is polled again, so the US server can be known only from the
    // saved file.
    servers->ReportLost(given);
    AwaitCheck();
    EXPECT_EQ(servers->Current().address, usAt.address);
    EXPECT_THAT(moves, ElementsAre(Field(&ServerEntry::region, Region::Us)));

    // The list that arrives now confirms the server already moved to, and must not cause a second
    // move.
    PollUntil(network, [&] { return Saved().size() == 1; });
    EXPECT_EQ(servers->Current().address, usAt.address);
    EXPECT_EQ(moves.size(), 1U);
}

// As when the operator gives every server one certificate.
TEST(NearestServersSharingACertificate, KnowEachAtItsOwnAddressWhicheverIsGiven) {
    const TestDatabase database{Engine::Postgres};
    if (database.Unavailable()) GTEST_SKIP() << kNoPostgres;
    const LogCapture log;
    const TestServer europe(database.Options({.region = "eu"}));
    // europe has to be built first, because its data folder holds the certificate that us starts
    // with.
    const TestServer us(database.Options({.region = "us", .certificateFile = europe.DataFolder() / "certificate.pem"}));
    // Without equal fingerprints the rest would prove nothing. With them only the address tells
    // the two apart, and taking the fingerprint for the identity would merge them into one entry.
    ASSERT_EQ(us.Endpoint().fingerprint, europe.Endpoint().fingerprint);
    Network network;
    AwaitServersListed(network, europe.Endpoint(), 2);

    const SystemClock clock;
    for (const TestServer* given : {&europe, &us}) {
        const NearestServers servers(network, given->Endpoint(), clock);
        // Until the list is in, the given server stands in every region.
        PollUntil(network, [&] { return !servers.Find(Region::Jp); });
        const std::string& fingerprint = europe.Endpoint().fingerprint;
        // Neither road has a delay, so which server comes out nearer is left to chance and the
        // order cannot be checked.
        EXPECT_THAT(servers.Servers(),
                    UnorderedElementsAre(ServerEntry{Region::Eu, europe.Endpoint().address, fingerprint},
                                         ServerEntry{Region::Us, us.Endpoint().address, fingerprint}));
    }
}

// As when both were started together, and the first list is asked for before their heartbeats have met.
TEST(NearestServersOfNewServers, AskAgainSoonWhileTheListHoldsOneServerAndHaveAnotherToGoOnAtWhenItIsLost) {
    const TestDatabase database{Engine::Postgres};
    if (database.Unavailable()) GTEST_SKIP() << kNoPostgres;
    const LogCapture log;
    TestServer europe(database.Options({.region = "eu"}));
    Network network;
    const SystemClock clock;
    // The next refresh is an hour away, so a second server can be noticed in time only through the
    // retries that follow a list of one.
    NearestServers servers(network, europe.Endpoint(), clock, {}, {.refreshSeconds = 3600, .retrySeconds = 0.1});
    std::vector<ServerEntry> moves;
    const Lifetime lifetime;
    servers.movedOn.Subscribe(lifetime, [&](const ServerEntry& now) { moves.push_back(now); });
    PollUntil(network, [&] { return !servers.Find(Region::Jp); });
    EXPECT_THAT(servers.Servers(), ElementsAre(At(europe.Endpoint().address)));

    // Farther, so that the game stays until the European server is lost.
    ServerRoad usRoad;
    usRoad.proxy.SetConditions({.delaySeconds = 0.02});
    // Started only after the first list has come in, which makes certain that this list held the
    // European server alone.
    const TestServer us(usRoad.Lead(database.Options({.region = "us"})));
    PollUntil(network, [&] { return servers.Servers().size() == 2; });
    europe.Stop();
    servers.ReportLost(europe.Endpoint());
    PollUntil(network, [&] { return !servers.IsCheckingLoss(); });
    EXPECT_EQ(servers.Current().address, usRoad.Endpoint(us).address);
    EXPECT_THAT(moves, ElementsAre(Field(&ServerEntry::region, Region::Us)));
}

TEST(NearestServersAlone, IsTheGivenServerWhenTheListCannotBeHad) {
    const LogCapture log;
    Network network;
    const SystemClock clock;
    // The server ends with the lambda, which leaves an address where it no longer answers and a
    // fingerprint that is well formed.
    const ServerEndpoint given = [] {
        TestServer gone;
        return gone.Endpoint();
    }();
    NearestServers servers(network, given, clock);
    int moves = 0;
    const Lifetime lifetime;
    servers.movedOn.Subscribe(lifetime, [&](const ServerEntry&) { ++moves; });
    // The failed request changes nothing that the servers show, so the log is the only sign that
    // it is over.
    PollUntil(network, [&] { return log.Contains("gave no list of servers"); });

    EXPECT_EQ(servers.Current().address, given.address);
    for (const Region region : {Region::None, Region::Eu, Region::Jp}) {
        // Without a list the region of the given server is unknown. It therefore answers for every
        // region asked, Jp included, and carries Region::None.
        EXPECT_EQ(servers.Find(region), (ServerEntry{Region::None, given.address, given.fingerprint}));
    }
    servers.ReportLost(given);
    EXPECT_FALSE(servers.IsCheckingLoss()) << "no other could answer in its place";
    EXPECT_EQ(servers.Current().address, given.address);
    EXPECT_EQ(moves, 0);
}

TEST(NearestServersAlone, IgnoresASavedListThatCannotBeReadAndReplacesItWithTheNextOne) {
    const LogCapture log;
    const TemporaryFolder folder;
    const Path listFile = folder / "servers.json";
    // Valid JSON up to the middle of an address, where the text breaks off.
    const std::string damaged = R"([{"region": "eu", "address": "127.0.0.1:)";
    WriteFileAtomically(listFile, damaged);
    const TestServer given;
    Network network;
    const SystemClock clock;
    const NearestServers servers(network, given.Endpoint(), clock, listFile);
    // The file is read while the object is built, so the message is there before the network is
    // polled at all.
    EXPECT_TRUE(log.Contains("Ignored the saved servers: " + listFile.string()));
    EXPECT_EQ(servers.Current().address, given.Endpoint().address);

    // Compares the raw text, because ReadServerList would throw for as long as the damaged text is
    // still in place.
    PollUntil(network, [&] { return ReadFile(listFile) != damaged; });
    EXPECT_THAT(ReadServerList(listFile)->servers, ElementsAre(At(given.Endpoint().address)));
}

TEST(NearestServersAlone, StartsFromASavedListOnlyWhenItWasLearnedFromTheGivenServer) {
    const LogCapture log;
    const TemporaryFolder folder;
    const Path listFile = folder / "servers.json";
    const TestServer given;
    const ServerEndpoint gone = [] {
        TestServer server;
        return server.Endpoint();
    }();
    std::string shouting = given.Endpoint().fingerprint;
    // toupper is defined only for values of unsigned char and EOF, so the lambda takes its
    // characters as unsigned.
    std::ranges::transform(shouting, shouting.begin(), [](unsigned char c) { return std::toupper(c); });
    Network network;
    const SystemClock clock;
    // Address and fingerprint must both fit for the list to be used. The second case has the right
    // address but another server's fingerprint; the third differs only in the case of the letters,
    // which does not count.
    const struct {
        ServerEndpoint learnedFrom;
        bool isUsed;
    } cases[] = {
        {gone, false},
        {{given.Endpoint().address, gone.fingerprint}, false},
        {{given.Endpoint().address, shouting}, true},
    };
    for (const auto& [learnedFrom, isUsed] : cases) {
        SCOPED_TRACE(learnedFrom.address.ToString() + " " + learnedFrom.fingerprint);
        const ServerEntry entry{Region::Jp, gone.address, gone.fingerprint};
        // Written anew for each case, since the case before ends with the file replaced.
        WriteServerList(listFile, {learnedFrom, {entry}});
        const NearestServers servers(network, given.Endpoint(), clock, listFile);
        // Looked at before any polling, so the count shows what was loaded: the given server and
        // the saved entry make 2, the given server alone makes 1.
        EXPECT_EQ(servers.Servers().size(), isUsed ? 2U : 1U);

        // Replaced once the given server answers.
        PollUntil(network, [&] { return ReadServerList(listFile)->servers != std::vector{entry}; });
        EXPECT_EQ(ReadServerList(listFile)->given.address, given.Endpoint().address);
        EXPECT_EQ(ReadServerList(listFile)->given.fingerprint, given.Endpoint().fingerprint);
        // The entry goes in the third case too, although it was used, because its server is down.
        EXPECT_THAT(ReadServerList(listFile)->servers, ElementsAre(At(given.Endpoint().address)));
    }
}

// A server that the given one has not heard of yet, and a little farther, which an earlier run saved.
struct SavedStranger {
    SavedStranger(const Path& listFile, const ServerEndpoint& given) {
        road.SetConditions({.delaySeconds = 0.02});
        // Records the list as learned from the given server, as it would be ignored otherwise.
        // Both members are ready before this body runs, so the road already has its address.
        WriteServerList(listFile, {given, {{Region::Us, road.Address(), server.Endpoint().fingerprint}}});
    }

    const TestServer server;
    // Must stay below server, whose address it needs when it is built.
    FaultyProxy road{server.Endpoint().address};
};

TEST(NearestServersAlone, KeepTheSavedServersThatAnswerWhileTheGivenOneListsOnlyItself) {
    const LogCapture log;
    const TemporaryFolder folder;
    const Path listFile = folder / "servers.json";
    TestServer given;
    // Has to come before servers is built, which reads the file at once.
    const SavedStranger stranger(listFile, given.Endpoint());
    Network network;
    const SystemClock clock;
    NearestServers servers(network, given.Endpoint(), clock, listFile);
    std::vector<ServerEntry> moves;
    const Lifetime lifetime;
    servers.movedOn.Subscribe(lifetime, [&](const ServerEntry& now) { moves.push_back(now); });

    // The given server stands in every region until its list is in.
    PollUntil(network, [&] { return !servers.Find(Region::Jp); });
    const protocol::HostAndPort& strangerAt = stranger.road.Address();
    EXPECT_THAT(servers.Servers(), ElementsAre(At(given.Endpoint().address), At(strangerAt)));
    EXPECT_THAT(ReadServerList(listFile)->servers, ElementsAre(At(given.Endpoint().address), At(strangerAt)));

    // The stranger is in no list that the given server sent, so the move below is possible only
    // because the saved entry was kept.
    given.Stop();
    servers.ReportLost(given.Endpoint());
    PollUntil(network, [&] { return !servers.IsCheckingLoss(); });
    EXPECT_EQ(servers.Current().address, strangerAt);
    EXPECT_THAT(moves, ElementsAre(Field(&ServerEntry::region, Region::Us)));
}

TEST(NearestServersAlone, TakeAListOfOneAtItsWordOnceTheRetriesHaveGrownToARefresh) {
    const LogCapture log;
    const TemporaryFolder folder;
    const Path listFile = folder / "servers.json";
    const TestServer given;
    const SavedStranger stranger(listFile, given.Endpoint());
    Network network;
    const SystemClock clock;
    const NearestServers servers(network, given.Endpoint(), clock, listFile,
                                 {.refreshSeconds = 0.2, .retrySeconds = 0.1});
    // The stranger still runs and answers, so its entry goes because the list is believed and not
    // because a check failed. The short rounds let the retries grow to a refresh within the test.
    PollUntil(network, [&] { return servers.Servers().size() == 1; });
    EXPECT_THAT(ReadServerList(listFile)->servers, ElementsAre(At(given.Endpoint().address)));
}

}  // namespace
}  // namespace korvalen
