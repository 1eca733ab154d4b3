#include "frontend/menu/lost_server_notice.h"

#include "base/clock.h"
#include "client/gui/general/gui_view_message.h"
#include "engine/scene/scene.h"
#include "platform/net/server_directory.h"

namespace korvalen {

using protocol::Region;

namespace {

// Empty for a region that is not known.
std::string_view RegionName(Region region) {
    switch (region) {
        case Region::Eu: return "Europe";
        case Region::Us: return "US East";
        case Region::Asia: return "Asia";
        case Region::Jp: return "Japan";
        case Region::Au: return "Australia";
        case Region::Usw: return "US West";
        case Region::Sa: return "South America";
        case Region::Cae: return "Canada East";
        case Region::Kr: return "South Korea";
        case Region::In: return "India";
        case Region::Ru: return "Russia";
        case Region::Rue: return "Russia East";
        case Region::None: break;
    }
    return {};
}

}  // namespace

std::string LostServerNotice::Wording(const protocol::ServerEntry& now) {
    const std::string_view region = RegionName(now.region);
    return std::string(kLost) + " Now playing on " +
           (region.empty() ? std::string("another one") : std::string(region)) + ".";
}

void LostServerNotice::Awake() {
    _servers = GetScene().Services().Find<ServerDirectory>();
    if (!_servers) return;
    _servers->movedOn.Subscribe(*this, [this](const protocol::ServerEntry& now) { OnMovedOn(now); });
    _servers->otherLost.Subscribe(*this, [this](const ServerEndpoint&) { OnOtherLost(); });
}

void LostServerNotice::OnMovedOn(const protocol::ServerEntry& now) {
    _message = Wording(now);
    _lostAt = GetScene().GetClock().Seconds();
    _isDue = true;
    _isTold = false;
    // A match that is held at another server goes on, and the notice waits for its end.
    if (!_view.Context()) Show();
}

// Between matches, a room at another server is for the lobby or the matchmaking to tell of, unless a match whose
// connection was lost waits to hear whether this is why.
void LostServerNotice::OnOtherLost() {
    const double now = GetScene().GetClock().Seconds();
    // A loss that is still to be told, or was told just now, says enough.
    const bool isToldOf = _isDue || (_lostAt && now - *_lostAt <= kRecentSeconds);
    _lostAt = now;
    if (isToldOf) return;
    _message = kLost;
    _isDue = _view.Context() != nullptr;
    _isTold = false;
}

void LostServerNotice::Update() {
    if (_isDue && !_view.Context()) Show();
}

bool LostServerNotice::EndsLostMatch() {
    if (!_lostAt || GetScene().GetClock().Seconds() - *_lostAt > kRecentSeconds) return false;
    if (!_isTold) Show();
    return true;
}

void LostServerNotice::Show() {
    _isDue = false;
    _isTold = true;
    if (GUIViewMessage* message = _view.Popup<GUIViewMessage>()) message->SetMessage(_message);
}

}  // namespace korvalen
