/*
 * Sets up the arcade mode entirely in the constructor: services first, then the profile, the
 * managers, the scene and the menus, and last the start of play. After that it acts through two
 * subscriptions, one copying the window's size into the provided screen each frame, the other
 * stopping and restarting scene time around adverts.
 */
#include "app/arcade_game.h"

#include "arcade/arcade_scene.h"
#include "arcade_menus/arcade_menus.h"
#include "base/clock.h"
#include "client/gui/kit/containers.h"
#include "engine/host/application.h"
#include "engine/host/desktop.h"
#include "profile/data/data_manager.h"
#include "services/ads/ads_manager.h"

namespace korvalen {

namespace {

void OpenProfile(DataManager& profile) {
    if (profile.GetFirstOpen()) {
        profile.SetOpenCount();
    } else {
        profile.SetFirstOpen("Player");
    }
    profile.SetCurrentTournamentStartAndEndTime(profile.GetScene().GetClock().UtcNow());
}

}  // namespace

ArcadeGame::ArcadeGame(Application& application, const GameOptions& options, const Path& dataFolder)
    : _localProviders(application, options, dataFolder, kit::kPortrait) {
    Scene& scene = application.GetScene();
    scene.Services().Provide<arcade::Screen>(_screen);
    application.onFrame.Subscribe(*this, [this, &window = application.GetWindow()] {
        _screen.pixels = Vec2(window.DrawableSize().width, window.DrawableSize().height);
    });

    // The next match must not begin behind an advert.
    scene.Services().Get<AdMediation>().happened.Subscribe(*this, [&scene](AdFormat format, AdEvent event) {
        // A banner leaves time running; any other format sets the scale to 0 when shown and back
        // to 1 when closed.
        if (format == AdFormat::Banner) return;
        if (event == AdEvent::Shown) scene.SetTimeScale(0);
        if (event == AdEvent::Closed) scene.SetTimeScale(1);
    });

    SceneObject& root = scene.Root();
    // The profile goes in before the managers, the scene and the menus, so it is there while they
    // are built.
    OpenProfile(root.AddChild("DataManager").Add<DataManager>(dataFolder));
    LocalProviders::AddManagers(root);
    AdsManager::Instance()->Init();
    arcade::BuildArcadeScene(root, desktop::SystemLanguage());
    arcade::BuildArcadeMenus(root);
    arcade::StartArcade();
}

}  // namespace korvalen
