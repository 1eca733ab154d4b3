#pragma once

#include "base/lifetime.h"
#include "engine/ui/canvas.h"
#include "platform/adverts/house_adverts.h"
#include "platform/analytics/analytics_files.h"
#include "platform/keys/key_file.h"
#include "platform/notifications/notification_schedule.h"
#include "platform/social/local_social_network.h"

namespace korvalen {

class Application;
struct GameOptions;

// What stands on a desktop where a phone has commercial services: adverts, analytics, notifications, the social network
// and the key store. It provides them to the scene, and adds the managers that need nothing more than these.
class LocalProviders : private Lifetime {
public:
    LocalProviders(Application& application, const GameOptions& options, const Path& dataFolder,
                   const ui::Canvas::Scaling& canvas);

    static void AddManagers(SceneObject& root);

private:
    KeyFile _keys;
    AnalyticsFiles _analytics;
    LocalSocialNetwork _socialNetwork;
    NotificationSchedule _notifications;
    HouseAdverts _adverts;
};

}  // namespace korvalen
