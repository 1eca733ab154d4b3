/*
 * Checks the saved server list from both sides. What WriteServerList writes must come back from
 * ReadServerList unchanged. A missing file reads as nothing, malformed contents throw a DataError
 * that names the file and the faulty field, and a path that cannot be read as a file throws a
 * FileError.
 */
#include "platform/net/server_list_file.h"

#include <gmock/gmock.h>

#include "base/data_node.h"
#include "support/temporary_folder.h"

namespace korvalen {
namespace {

using protocol::Region;
using protocol::ServerEntry;
using testing::HasSubstr;
using testing::IsEmpty;

TEST(ServerListFile, KeepsTheGivenServerAndTheEntriesAsTheyWereWritten) {
    const TemporaryFolder folder;
    const Path file = folder / "servers.json";
    EXPECT_FALSE(ReadServerList(file)) << "before the first";

    // Chosen for what could get lost on the way: an IPv6 address with colons of its own before the
    // port, a fingerprint in mixed case, an entry without a region and an empty fingerprint.
    const std::vector<ServerEntry> servers{{Region::Jp, {"::1", 7000}, "0a1B"},
                                           {Region::None, {"game.example", 443}, ""}};
    WriteServerList(file, {{{"game.example", 7420}, "C0FFEE"}, servers});
    const std::optional<SavedServerList> saved = ReadServerList(file);
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->given.address, (protocol::HostAndPort{"game.example", 7420}));
    EXPECT_EQ(saved->given.fingerprint, "C0FFEE");
    EXPECT_EQ(saved->servers, servers);

    // The second write replaces the first as a whole. An empty list is valid, unlike a missing
    // one, which is refused in the next test.
    WriteServerList(file, {{{"::1", 7000}, ""}, {}});
    EXPECT_EQ(ReadServerList(file)->given.address, (protocol::HostAndPort{"::1", 7000}));
    EXPECT_THAT(ReadServerList(file)->servers, IsEmpty());
}

TEST(ServerListFile, RefusesAnythingButAWellFormedListAndSaysWhere) {
    const TemporaryFolder folder;
    const Path file = folder / "servers.json";
    const std::string given = R"("given": {"address": "10.0.0.1:7000", "fingerprint": "ab"})";
    // Puts a valid given server in front, so that only the list can be at fault.
    const auto listing = [&](const std::string& servers) { return "{" + given + R"(, "servers": )" + servers + "}"; };
    // Each text is paired with a part of the message it must cause. Port 0 is refused like a
    // missing port, and the 129 letters are refused although each is a hexadecimal digit.
    const struct {
        std::string text;
        std::string error;
    } cases[] = {
        {R"({"given": {"address": )", "servers.json: "},
        {R"([{"region": "eu", "address": "10.0.0.1:7000", "fingerprint": ""}])", "must be an object"},
        {R"({"servers": []})", "given: is missing"},
        {R"({"given": {"address": "10.0.0.1", "fingerprint": ""}, "servers": []})", "given.address: is not a host"},
        {R"({"given": {"address": "10.0.0.1:7000", "fingerprint": "not hex"}, "servers": []})",
         "given.fingerprint: is not a hexadecimal fingerprint"},
        {"{" + given + "}", "servers: is missing"},
        {listing(R"({"region": "eu", "address": "10.0.0.1:7000", "fingerprint": ""})"), "servers: must be a list"},
        {listing(R"([{"address": "10.0.0.1:7000", "fingerprint": ""}])"), "servers[0].region: is missing"},
        {listing(R"([{"region": "mars", "address": "10.0.0.1:7000", "fingerprint": ""}])"),
         "servers[0].region: is not a region"},
        {listing(R"([{"region": "eu", "address": "10.0.0.1", "fingerprint": ""}])"),
         "servers[0].address: is not a host and port"},
        {listing(R"([{"region": "eu", "address": "10.0.0.1:0", "fingerprint": ""}])"),
         "servers[0].address: is not a host and port"},
        {listing(R"([{"region": "eu", "address": 7000, "fingerprint": ""}])"), "servers[0].address"},
        {listing(R"([{"region": "eu", "address": "10.0.0.1:7000", "fingerprint": "ab"},
                     {"region": "eu", "address": "10.0.0.2:7000", "fingerprint": "not hex"}])"),
         "servers[1].fingerprint: is not a hexadecimal fingerprint"},
        {listing(R"([{"region": "eu", "address": "10.0.0.1:7000", "fingerprint": ")" + std::string(129, 'a') + "\"}]"),
         "servers[0].fingerprint: is not a hexadecimal fingerprint"},
    };
    for (const auto& [text, error] : cases) {
        SCOPED_TRACE(text);
        WriteFileAtomically(file, text);
        try {
            ReadServerList(file);
            // Reached only if the text was accepted. The failure is noted and the loop goes on
            // with the next case.
            ADD_FAILURE() << "read";
        } catch (const DataError& refusal) {
            EXPECT_THAT(refusal.what(), HasSubstr(file.string()));
            EXPECT_THAT(refusal.what(), HasSubstr(error));
        }
    }

    // A folder exists at this path but has no contents to read, so it must not pass for a missing
    // file.
    CreateFolder(folder / "folder.json");
    EXPECT_THROW(ReadServerList(folder / "folder.json"), FileError);
}

}  // namespace
}  // namespace korvalen
