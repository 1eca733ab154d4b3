/*
 * Runs the start-up as one coroutine that awaits five stages in order: profile, menus, remote
 * configuration, login and services. Later stages use what earlier ones have set up, so their
 * order matters: the menu car, for example, is spawned from the loaded profile. Waits on the
 * network go through WaitWithNetworkFor, which polls a flag on every frame and can pause the
 * canvas's bar meanwhile. At the end the canvas fades out and the player is offered the way back
 * to a match or party.
 */
#include "frontend/loader/loader.h"

#include "base/log.h"
#include "client/shell/game.h"
#include "engine/math/random.h"
#include "engine/scene/scene.h"
#include "frontend/loader/loader_canvas.h"
#include "frontend/match_settings/orvo_settings_manager.h"
#include "frontend/matchmaking/lobby/match_rejoiner.h"
#include "frontend/menu/home/menu_stage.h"
#include "frontend/menu/orvo_menu_manager.h"
#include "platform/device.h"
#include "profile/data/data_manager.h"
#include "profile/loot/loot_manager.h"
#include "profile/store/purchase_manager.h"
#include "services/ads/ads_manager.h"
#include "services/analytics/analytic_manager.h"
#include "services/backend/backend_manager.h"
#include "services/notifications/local_notification_manager.h"
#include "services/social/social_init_handler.h"

namespace korvalen {

std::string Loader::GenerateRandomName(Random& random) {
    // Zeros pad the number to seven digits, so 42 gives "Guest0000042".
    return fmt::format("Guest{:07}", random.Range(0, 10'000'000));
}

void Loader::Start() {
    _canvas = LoaderCanvas::Build(Object());
    StartRoutine(Run());
}

Routine Loader::Run() {
    _canvas->Open_Loader();
    GetScene().Services().Get<SocialInitHandler>().Init();
    AnalyticManager::Instance()->StartDesignAnalytics();
    co_await Wait(0.5F);

    co_await LoadProfile();
    co_await BuildMenus();
    co_await FetchRemoteConfiguration();
    co_await LogIn();
    co_await StartServices();

    // The last waits of StartServices may have left the bar paused. Without this call it would not
    // fill, and the loop below would not end.
    _canvas->ResumeBar();
    _canvas->SetStatus("Everything is good to go...");
    _canvas->WarmUpWhatIsBehind();
    co_await Wait(0.75F);
    while (!_canvas->IsBarFull()) co_await NextFrame();
    co_await Wait(0.25F);
    Close_Loader();
    LocalNotificationManager::Instance()->Init();
}

Routine Loader::LoadProfile() {
    DataManager& profile = *DataManager::Instance();
    _canvas->SetStatus("Accessing database...");
    while (!profile.GetIsDone()) {
        log::Debug("Waiting....! Data Manager is loading");
        co_await NextFrame();
    }
    co_await Wait(0.65F);

    // A true flag means that the profile has been opened before, so just the count is updated. A
    // new profile gets its random guest name here.
    if (profile.GetFirstOpen()) {
        log::Debug("Returning User");
        profile.SetOpenCount();
    } else {
        log::Debug("New User");
        profile.SetFirstOpen(GenerateRandomName(GetScene().GetRandom()));
    }
    co_await Wait(0.1F);
}

// The menus are built within the frame, so their steps have nothing to wait for.
Routine Loader::BuildMenus() {
    OrvoSettingsManager& hub = *OrvoSettingsManager::Instance();
    _canvas->SetStatus("Updating Settings...");
    hub.Init();
    _canvas->SetStatus("Loading...");
    GetScene().Services().Get<Game>().Init();
    _canvas->SetStatus("Updating Inventory...");
    co_await Wait(0.3F);

    _canvas->SetStatus("Spawn Car...");
    const DataManager& profile = *DataManager::Instance();
    // No userID is given, which marks the car as the local player's, so SpawnMenuCar also writes
    // it into the player's configuration. The profile has to be loaded by now.
    hub.SpawnMenuCar({.carID = profile.GetCarID(),
                      .hatID = profile.GetHatGUID(),
                      .stickerID = profile.GetStickerGUID(),
                      .turntable = OrvoMenuManager::Instance()->Stage().player_1_turntable});
    LootManager::Instance()->Init();
    _canvas->SetStatus("Receiving extra settings...");
}

Routine Loader::FetchRemoteConfiguration() {
    static constexpr bool kNothingElse = true;
    _canvas->SetStatus("Checking network connection...");
    // The flag is constantly true, so this waits for the network alone. Being static, it outlives
    // the wait that holds a reference to it.
    co_await WaitWithNetworkFor(kNothingElse, Bar::HeldThenResumed);
    co_await Wait(0.5F);

    AnalyticManager::Instance()->FetchDataAsync();
    _canvas->SetStatus("Checking application version...");
    // The flag is passed by reference, so that the wait sees it change; a copy would keep the
    // value from the call.
    co_await WaitWithNetworkFor(AnalyticManager::Instance()->isRemoteDataReady, Bar::HeldThenResumed);
    co_await Wait(0.2F);
    DataManager::Instance()->SetVersion(GetScene().Services().Get<Device>().applicationVersion);
    co_await Wait(0.5F);
}

Routine Loader::LogIn() {
    _canvas->ResumeBar();
    BackendManager& backend = *BackendManager::Instance();
    backend.Init();
    // The wait goes on, for a server that is not what it should be is one that its player can still mend.
    const auto tellWhy = [this, &backend] {
        _canvas->SetStatus(backend.IsServerCertificateRefused()
                               ? "The server's certificate is not the one given. Check its fingerprint."
                               : "Trying to connect server...");
    };
    // Sets the text once up front, because the wait calls tellWhy just on frames when it really
    // has to wait.
    tellWhy();
    co_await WaitWithNetworkFor(backend.ready, Bar::Held, tellWhy);
    co_await Wait(0.5F);

    _canvas->ResumeBar();
    OrvoMenuManager::Instance()->Init();
    _canvas->SetStatus("Displaying player informations...");
    co_await Wait(0.2F);
}

Routine Loader::StartServices() {
    AnalyticManager::Instance()->Init();
    _canvas->SetStatus("Setting up Analytics...");
    co_await WaitWithNetworkFor(AnalyticManager::Instance()->ready, Bar::Held);
    co_await Wait(0.2F);

    _canvas->ResumeBar();
    AdsManager::Instance()->Init();
    _canvas->SetStatus("Recieving Offers...");
    // The bar may stay paused after this wait. The purchase wait below leaves it as it is, and Run
    // plays it again.
    co_await WaitWithNetworkFor(AdsManager::Instance()->ready, Bar::Held);
    PurchaseManager::Instance()->Init();
    co_await WaitWithNetworkFor(PurchaseManager::Instance()->ready, Bar::Runs);
    co_await Wait(0.5F);
}

Routine Loader::WaitWithNetworkFor(const bool& flag, Bar bar, const std::function<void()>& eachFrame) {
    const Device& device = GetScene().Services().Get<Device>();
    // Both conditions must hold on the same frame: a service that is ready still waits while the
    // network is away.
    while (!flag || !device.isNetworkReachable()) {
        if (bar != Bar::Runs) _canvas->HoldBar();
        if (eachFrame) eachFrame();
        co_await NextFrame();
    }
    if (bar == Bar::HeldThenResumed) _canvas->ResumeBar();
}

void Loader::Close_Loader() {
    OrvoMenuManager& menu = *OrvoMenuManager::Instance();
    menu.OneHomeButtonPressed();
    _canvas->FadeOut();
    // A running match goes before the previous party. If the player is asked about one and answers
    // no, the rejoiner tries the party itself.
    if (!menu.Rejoiner().AskTryToConnectToRunningGame()) menu.Lobby().TryToConnectToPreviousPremadeTeam();
}

}  // namespace korvalen
