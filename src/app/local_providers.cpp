#include "app/local_providers.h"

#include "app/game_options.h"
#include "base/log.h"
#include "client/gui/adverts/advert_overlay.h"
#include "engine/host/application.h"
#include "platform/notifications/desktop_notification.h"
#include "services/ads/ads_manager.h"
#include "services/analytics/analytic_manager.h"
#include "services/notifications/local_notification_manager.h"
#include "services/social/social_init_handler.h"

namespace korvalen {

namespace {

// Stands in for the desktop's own notification when the run is offscreen, so that such a run shows
// nothing on the desktop.
void LogNotification(const std::string& title, const std::string& message) {
    log::Info("{}: {}", title, message);
}

}  // namespace

// The analytics and the social network write under the same "analytics" folder. The adverts need
// something to draw on, so their overlay is added to the scene's root while the members are still
// being built, ahead of the objects that the game adds later.
LocalProviders::LocalProviders(Application& application, const GameOptions& options, const Path& dataFolder,
                               const ui::Canvas::Scaling& canvas)
    : _keys(dataFolder / "device.key"),
      _analytics(dataFolder / "analytics", application.GetScene().GetClock()),
      _socialNetwork(dataFolder / "analytics" / "social.jsonl", application.GetScene().GetClock()),
      _notifications(dataFolder / "notifications", application.GetScene().GetClock(),
                     options.isOffscreen ? LogNotification : ShowDesktopNotification),
      _adverts(application.GetScene().Assets(),
               application.GetScene().Root().AddChild("Adverts").Add<AdvertOverlay>(canvas)) {
    ServiceRegistry& services = application.GetScene().Services();
    services.Provide<KeyStore>(_keys);
    // One object answers for three interfaces, so events, design events and attribution all end up
    // with the same files.
    services.Provide<EventAnalytics>(_analytics);
    services.Provide<DesignAnalytics>(_analytics);
    services.Provide<Attribution>(_analytics);
    services.Provide<SocialNetwork>(_socialNetwork);
    services.Provide<LocalNotifications>(_notifications);
    services.Provide<AdMediation>(_adverts);
    application.onFrame.Subscribe(*this, [this] {
        _notifications.Poll();
        _adverts.Poll();
    });
}

// Static, since it needs only the root: the managers find the services through the scene, which
// must therefore have them already.
void LocalProviders::AddManagers(SceneObject& root) {
    root.AddChild("AnalyticManager").Add<AnalyticManager>();
    root.AddChild("AdsManager").Add<AdsManager>();
    root.AddChild("LocalNotificationManager").Add<LocalNotificationManager>();
    root.AddChild("SocialInitHandler").Add<SocialInitHandler>();
}

}  // namespace korvalen
