#include "frontend/social/popups/friend_online_popup.h"

#include "client/gui/kit/kit.h"
#include "services/backend/backend_manager.h"

namespace korvalen {

using namespace kit;

namespace {

constexpr char kCheck[] = "CheckOnlineFriendsForPopup";
constexpr float kCheckInterval = 15;

}  // namespace

FriendOnlinePopup& FriendOnlinePopup::Build(SceneObject& home, std::function<void()> onPressed) {
    const Widget banner = Row(Panel(home, "friendOnlinePopup").At(kTopRight, {0, -20}).Size(640, 150).Hidden(),
                              {.spacing = 16, .padding = {20, 0, 24, 10}});
    FriendOnlinePopup& popup = *banner.With<PopIn>().With<FriendOnlinePopup>();
    Tappable(banner, std::move(onPressed));
    Icon(banner, "invite").Size(104);

    const Widget texts = Column(Group(banner), {.spacing = 0});
    popup._friendOnlineName_Text =
        Heading(texts, "friendOnlineName_Text", "", {.size = 50, .align = Align::Start}).Height(62);
    Label(texts, "", "is online", {.size = theme::kSmallText, .align = Align::Start, .color = theme::kConfirm})
        .Height(48);
    Button(banner, "friendOnlineClose_Button", {.icon = "close", .color = theme::kRaised, .isRound = true}, [&popup] {
        popup.Close();
    }).Size(84);
    return popup;
}

void FriendOnlinePopup::Open(const std::string& friendName) {
    Object().SetActive(true);
    _friendOnlineName_Text->SetText(friendName);
    CancelInvoke(kCheck);
    InvokeRepeating(kCheck, kCheckInterval, kCheckInterval,
                    [] { BackendManager::Instance()->CheckOnlineFriendsForPopup(); });
}

void FriendOnlinePopup::Close() {
    Object().SetActive(false);
    _friendOnlineName_Text->SetText("");
    CancelInvoke(kCheck);
}

const std::string& FriendOnlinePopup::FriendName() const {
    return _friendOnlineName_Text->GetText();
}

}  // namespace korvalen
