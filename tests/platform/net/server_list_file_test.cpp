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

TEST(ServerListFile, KeepsTheEntriesAsTheyWereWritten) {
    const TemporaryFolder folder;
    const Path file = folder / "servers.json";
    EXPECT_THAT(ReadServerList(file), IsEmpty()) << "before the first";

    const std::vector<ServerEntry> servers{{Region::Jp, {"::1", 7000}, "0a1B"},
                                           {Region::None, {"game.example", 443}, ""}};
    WriteServerList(file, servers);
    EXPECT_EQ(ReadServerList(file), servers);
    WriteServerList(file, {});
    EXPECT_THAT(ReadServerList(file), IsEmpty());
}

TEST(ServerListFile, RefusesAnythingButWellFormedEntriesAndSaysWhere) {
    const TemporaryFolder folder;
    const Path file = folder / "servers.json";
    const struct {
        std::string text;
        std::string error;
    } cases[] = {
        {"[{\"region\": \"eu\", ", "servers.json: "},
        {R"({"region": "eu", "address": "10.0.0.1:7000", "fingerprint": ""})", "must be a list"},
        {R"([{"address": "10.0.0.1:7000", "fingerprint": ""}])", "[0].region: is missing"},
        {R"([{"region": "mars", "address": "10.0.0.1:7000", "fingerprint": ""}])", "[0].region: is not a region"},
        {R"([{"region": "eu", "address": "10.0.0.1", "fingerprint": ""}])", "[0].address: is not a host and port"},
        {R"([{"region": "eu", "address": "10.0.0.1:0", "fingerprint": ""}])", "[0].address: is not a host and port"},
        {R"([{"region": "eu", "address": 7000, "fingerprint": ""}])", "[0].address"},
        {R"([{"region": "eu", "address": "10.0.0.1:7000", "fingerprint": "ab"},
             {"region": "eu", "address": "10.0.0.2:7000", "fingerprint": "not hex"}])",
         "[1].fingerprint: is not a hexadecimal fingerprint"},
        {R"([{"region": "eu", "address": "10.0.0.1:7000", "fingerprint": ")" + std::string(129, 'a') + "\"}]",
         "[0].fingerprint: is not a hexadecimal fingerprint"},
    };
    for (const auto& [text, error] : cases) {
        SCOPED_TRACE(text);
        WriteFileAtomically(file, text);
        try {
            ReadServerList(file);
            ADD_FAILURE() << "read";
        } catch (const DataError& refusal) {
            EXPECT_THAT(refusal.what(), HasSubstr(file.string()));
            EXPECT_THAT(refusal.what(), HasSubstr(error));
        }
    }

    CreateFolder(folder / "folder.json");
    EXPECT_THROW(ReadServerList(folder / "folder.json"), FileError);
}

}  // namespace
}  // namespace korvalen
