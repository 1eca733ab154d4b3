/*
 * Brings the remote configuration from defaults through a fetch to the settings of the game.
 * FetchDataAsync starts the fetch, and FetchComplete activates the result and hands it to
 * ApplyFetchedValues. The getters read RemoteConfig on each call and keep no copy. Two flags
 * report progress separately: isRemoteDataReady for the fetch and ready for Init.
 */
#include "services/analytics/analytic_manager.h"

#include "base/asset_store.h"
#include "base/log.h"
#include "platform/analytics/analytics_services.h"
#include "platform/device.h"
#include "platform/remote_config/remote_config.h"
#include "profile/setup/matchmaking_settings.h"
#include "profile/setup/run_switches.h"
#include "profile/setup/runtime_setup.h"
#include "services/menus/menu_hooks.h"
#include "services/menus/tell.h"

// Start-up and the remote configuration. The reports are in analytic_events.cpp.
namespace korvalen {

namespace {

// Each key appears in SetDefaults too; a new one needs an entry there to have a value when the
// server sends none.
constexpr char kDefaultMode[] = "default_mode";
constexpr char kVersion[] = "version";
constexpr char kGamePad[] = "game_pad";
constexpr char kNitro[] = "nitro_on_off";
constexpr char kDash[] = "dash_old_new";
constexpr char kAcceleration[] = "acceleration_on_off";
constexpr char kRevertButtons[] = "revert_buttons";

}  // namespace

void AnalyticManager::Awake() {
    Singleton::Awake();
    if (!IsInstance()) return;
    const DataNode tokens = GetScene().Assets().ReadData("services/attribution.json");
    tokens.Get("interImpression", ADJUST_INTER_IMPRESSION);
    tokens.Get("interClick", ADJUST_INTER_CLICK);
    tokens.Get("rewardedImpression", ADJUST_REWARDED_IMPRESSION);
    tokens.Get("inAppRevenue", ADJUST_INAPP_REVENUE);
}

void AnalyticManager::Init() {
    SetDefaults();
    CheckDependencies();
    ready = true;
}

void AnalyticManager::StartDesignAnalytics() {
    Use<DesignAnalytics>().Initialize();
}

void AnalyticManager::CheckDependencies() {
    auto& analytics = Use<EventAnalytics>();
    if (analytics.AreDependenciesAvailable()) return;
    // The second check matters, since a repair may end without success; collection is enabled only
    // if it worked. The callback holds the service and not this manager.
    analytics.RepairDependencies([&analytics] {
        if (analytics.AreDependenciesAvailable()) analytics.EnableCollection();
    });
}

void AnalyticManager::SetDefaults() const {
    Use<RemoteConfig>().SetDefaults({{kDefaultMode, "1"},
                                     {kVersion, "0.8"},
                                     {kGamePad, "middle_right"},
                                     {kNitro, "0"},
                                     {kDash, "0"},
                                     {kAcceleration, "0"},
                                     {kRevertButtons, "0"}});
}

void AnalyticManager::FetchDataAsync() {
    // Cleared first, so that after a repeated fetch nobody takes the previous result for the new
    // one.
    isRemoteDataReady = false;
    log::Debug("Fetching data...");
    // The fetch comes before Init, and a key that the server lacks needs its default by then.
    SetDefaults();
    Use<RemoteConfig>().Fetch(Guard([this] { FetchComplete(); }));
}

void AnalyticManager::FetchComplete() {
    if (auto& config = Use<RemoteConfig>(); config.LastFetchStatus() == FetchStatus::Success) {
        // Activated before it is applied, because ApplyFetchedValues reads the values back through
        // RemoteConfig.
        config.ActivateFetched();
        ApplyFetchedValues();
    }
    // Set last, so whoever waits for it finds the values applied. A failed fetch sets it as well,
    // and start-up does not hang without a network.
    isRemoteDataReady = true;
}

void AnalyticManager::ApplyFetchedValues() const {
    Tell(GetScene(), &MatchDefaults::SetTeamCount, static_cast<int>(Use<RemoteConfig>().GetInt64(kDefaultMode)));
    Tell(GetScene(), &MatchDefaults::SetMatchMakingVersion,
         GetABMatchMakingVersion(Use<MatchmakingSettings>().Version));

    auto& switches = Use<RunSwitches>();
    switches.revertButtons = GetRemoteConfigRevertButton();
    // Development runs take the team count, version and button order from the server, but keep
    // their own dash, nitro and acceleration.
    if (switches.development) return;
    RuntimeSetup::Instance()->PlayerConfig().DashToBall = GetRemoteDash();
    RuntimeSetup::Instance()->GameConfig().NitroFeatureEnabled = GetRemoteNitro();
    switches.accelerationOnOFF = GetRemoteAcceleration();
}

std::string AnalyticManager::GetABMatchMakingVersion(const std::string& version) const {
    // Anything but a phone gets one fixed version, apart from the phones' versions.
    if (!Use<Device>().isPhone) return "editor_debug";
    const auto& config = Use<RemoteConfig>();
    // Version "1.4" with dash 1, nitro 0 and acceleration 1 gives "1.4.1.0.1". The raw texts are
    // joined, so "1" and "2" both switch a feature on but give different versions.
    return fmt::format("{}.{}.{}.{}", version, config.GetText(kDash), config.GetText(kNitro),
                       config.GetText(kAcceleration));
}

bool AnalyticManager::IsOn(const char* key) const {
    // Any nonzero number counts as on, judged by its low 32 bits: 1 and -1 are on, 0 is off.
    return static_cast<int32_t>(Use<RemoteConfig>().GetInt64(key)) != 0;
}

bool AnalyticManager::GetRemoteDash() const {
    return IsOn(kDash);
}

bool AnalyticManager::GetRemoteNitro() const {
    return IsOn(kNitro);
}

bool AnalyticManager::GetRemoteAcceleration() const {
    return IsOn(kAcceleration);
}

bool AnalyticManager::GetRemoteConfigRevertButton() const {
    return IsOn(kRevertButtons);
}

std::string AnalyticManager::GetRemoteConfigVersion() const {
    return Use<RemoteConfig>().GetText(kVersion);
}

std::string AnalyticManager::GetGamePadConfig() const {
    return Use<RemoteConfig>().GetText(kGamePad);
}

}  // namespace korvalen
