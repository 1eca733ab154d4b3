/*
 * Checks the helpers that turn raw configuration into values, and the managers that pass those
 * values on to the settings, the game and the texts. The Tamsel test calls plain static functions
 * and needs no scene. The other two set fields on a shared manager instance first and then call
 * Init, which is the step that reads them.
 */
#include "arcade/arcade_fixture.h"
#include "arcade/settings/localization_manager.h"
#include "arcade/settings/remote_manager.h"
#include "arcade/settings/tamsel.h"

namespace korvalen::arcade {

namespace {

using Numbers = std::vector<int>;
struct ArcadeSettings : ArcadeScene, testing::Test {};

TEST(Tamsel, ReadsSeasonsExpandsWeightsAndShadesColours) {
    // Index -1 falls back to the first row, and an entry that is no number becomes 0. Index 2 is
    // past the two rows and gives no list at all.
    EXPECT_EQ(Tamsel::GetCurrentSeasonRemote(-1, {"3,x,+5", "6,7"}), (Numbers{3, 0, 5}));
    EXPECT_FALSE(Tamsel::GetCurrentSeasonRemote(2, {"3", "6,7"}));
    // Each index is repeated as often as its weight says: 0 twice, 1 not at all for the negative
    // weight, 2 three times.
    EXPECT_EQ(Tamsel::SetPercentagesList({2, -1, 3}), (Numbers{0, 0, 2, 2, 2}));
    // Darkening by 70 percent leaves 0.3 of a full channel.
    EXPECT_NEAR(Tamsel::DarkColor({1, 0, 0, 1}, 70).r, 0.3F, 1e-5F);
    EXPECT_EQ(Tamsel::LightColor({1, 0, 0, 0.5F}, 60), (Color{1, 0, 0, 1}));
    EXPECT_EQ(Tamsel::LightColor(kClear, 60), kClear);
}

TEST_F(ArcadeSettings, RemoteSwitchesAndTimeApplyOnlyWhenAllowed) {
    RemoteManager& remote = *RemoteManager::Instance();
    remote.levelRaw = "1,2,3/3,1,2";
    remote.matchTime = 33;
    remote.dashOn = false;
    remote.cameraID = 7;

    Settings().useMatchModes = false;
    Settings().useRemote = false;
    remote.Init();
    // The level rows are parsed even while remote values are off; the row after the slash is the
    // one in use here.
    EXPECT_EQ(remote.defaultLevels, (Numbers{3, 1, 2}));
    // The time reaches the settings at once, but the running game takes it over only with
    // useRemote on.
    EXPECT_EQ(Settings().matchTime, 33);
    EXPECT_NE(Game().gameTime, 33);
    EXPECT_TRUE(Settings().dashOn);

    Settings().useRemote = true;
    remote.Init();
    EXPECT_EQ(Game().gameTime, 33);
    EXPECT_FALSE(Settings().dashOn);
    // The remote id 7 is not carried over.
    EXPECT_EQ(Settings().cameraID, 0);

    // The season's match mode then decides the length.
    Settings().useMatchModes = true;
    remote.matchTime = 44;
    remote.Init();
    EXPECT_EQ(Game().gameTime, 33);
}

TEST_F(ArcadeSettings, ALanguageWithoutATableIsEnglish) {
    // Some codes are not the language in capitals, such as IW for "he"; an unknown or empty
    // language ends at EN.
    for (const auto& [language, code] : {std::pair{"de", "DE"}, {"he", "IW"}, {"be", "BY"}, {"xx", "EN"}, {"", "EN"}}) {
        EXPECT_EQ(LocalizationManager::GetISOCODE(language), code);
    }
    LocalizationManager& texts = *LocalizationManager::Instance();
    texts.useTestLang = true;
    texts.Init();
    EXPECT_EQ(texts.GetLocalizedString("final"), "Final");
    // Keys are case-sensitive, and a failed lookup gives this marker instead of an empty text.
    EXPECT_EQ(texts.GetLocalizedString("Final"), "N/A");
}

}  // namespace

}  // namespace korvalen::arcade
