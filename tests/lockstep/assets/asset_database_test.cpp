/*
 * Loads small asset lists from JSON text and checks lookup, links between assets and the messages
 * for bad data. The types form a chain, with Wheel as a Part and Kart pointing to a Part, so that
 * lookups by a base type and by a wrong type can both be tried. Load registers the types, parses
 * the text under the name karts.json and returns the linked database.
 */
#include "lockstep/assets/asset_database.h"

#include <gmock/gmock.h>

#include "lockstep/assets/asset_link.h"
#include "lockstep/assets/asset_ref.h"
#include "lockstep/assets/asset_types.h"
#include "support/error_message.h"
#include "support/log_capture.h"

namespace korvalen::lockstep {
namespace {

struct Part : Asset {};
struct Wheel final : Part {};

struct Kart final : Asset {
    const Part* part = nullptr;

    // Gets the asset's own JSON node again and turns the GUID in it into a pointer. Require throws
    // a DataError if the GUID is unknown or belongs to another type.
    void Link(const AssetDatabase& database, const DataNode& source) override {
        part = &database.Require<Part>(source["Part"]);
    }
};

// These types have no plain fields; the GUID of the part is left to Link.
void Read(const DataNode& /*node*/, Asset& /*asset*/) {}

AssetDatabase Load(std::string_view text) {
    AssetTypes types;
    types.Register<Wheel>("Wheel");
    types.Register<Kart>("Kart");
    return {{DataNode::Parse(text, "karts.json")}, types};
}

// The kart stands before the wheel it names, so links can be resolved only once all assets are
// known.
constexpr std::string_view kKartAndWheel =
    R"([{"Type": "Kart", "Guid": "K", "Part": "W"}, {"Type": "Wheel", "Guid": "W"}])";

TEST(AssetDatabase, AssetsAreFoundByGuidOrNumberAsTheirOwnTypeOrABase) {
    const AssetDatabase database = Load(kKartAndWheel);
    const Wheel* wheel = database.Find<Wheel>("W");
    ASSERT_NE(wheel, nullptr);
    EXPECT_EQ(database.Find<Kart>("K")->part, wheel);
    EXPECT_EQ(AssetRef<Part>(wheel).Asset(database), wheel);
    EXPECT_THAT(database.All<Part>(), testing::ElementsAre(wheel));
    // Neither -1 nor 0 is the number of an asset, and 3 is beyond the two loaded here. The wheel's
    // number exists but is not a kart's.
    for (const int32_t id : {-1, 0, wheel->Id(), 3}) EXPECT_EQ(database.Find<Kart>(id), nullptr) << id;
}

TEST(AssetDatabase, OnlyALinkToAnUnknownGuidIsLogged) {
    const AssetDatabase database = Load(kKartAndWheel);
    // Starts after loading, so it holds only what the lookups below log.
    const LogCapture log;
    EXPECT_EQ(AssetLink<Kart>().Instance(database), nullptr);
    // A GUID of the wrong type gives null without a log entry, just as an empty link does.
    EXPECT_EQ(AssetLink<Kart>("W").Instance(database), nullptr);
    EXPECT_EQ(log.Text(), "");
    EXPECT_EQ(AssetLink<Kart>("Lost").Instance(database), nullptr);
    EXPECT_TRUE(log.Contains("Kart has the GUID \"Lost\""));
}

TEST(AssetDatabase, BadAssetsAreRefusedByFileAndField) {
    // The index in the path, as in [1].Guid, appears only where the file holds a list. The last
    // kart names itself: the GUID exists, but a Kart is not a Part.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"Type": "Boat", "Guid": "B"})", R"(Type: "Boat" is not a type of asset)"},
        {R"({"Type": "Wheel", "Guid": ""})", "Guid: must not be empty"},
        {R"([{"Type": "Wheel", "Guid": "W"}, {"Type": "Wheel", "Guid": "W"}])",
         R"([1].Guid: "W" is another asset's GUID)"},
        {R"({"Type": "Kart", "Guid": "K", "Part": "W"})", R"(Part: no asset has the GUID "W")"},
        {R"({"Type": "Kart", "Guid": "K", "Part": "K"})", R"(Part: "K" is the wrong type of asset)"},
    };
    for (const auto& entry : cases) {
        EXPECT_EQ(ErrorMessage<DataError>([&] { Load(entry.first); }), std::string("karts.json: ") + entry.second);
    }
}

}  // namespace
}  // namespace korvalen::lockstep
