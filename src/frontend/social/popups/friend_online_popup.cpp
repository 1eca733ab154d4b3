/*
 * Shows a banner saying that a friend is online and repeats the back end's check for as long as
 * the banner is open. Open shows it, writes the name and starts the timer; Close undoes all three.
 * The name is stored nowhere but in the text widget, which FriendName reads back.
 */
#include "frontend/social/popups/friend_online_popup.h"

#include "client/gui/kit/kit.h"
#include "services/backend/backend_manager.h"

namespace korvalen {

using namespace kit;

namespace {

constexpr char kCheck[] = "CheckOnlineFriendsForPopup";
constexpr float kCheckInterval = 15;
constexpr float kRoomForGift = 548;

}  // namespace

FriendOnlinePopup& FriendOnlinePopup::Build(SceneObject& home, std::function<void()> onPressed) {
    // The negative x moves the banner 548 to the left of the top right corner, which keeps that
    // space free.
    const Widget banner =
        Row(Panel(home, "friendOnlinePopup").At(kTopRight, {-kRoomForGift, -10}).Size(620, 150).Hidden(),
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
    ResetFriendOnlinePopup(friendName);
    // Open may be called while the banner is already showing. Cancelling first leaves one timer
    // running instead of adding another, and starts the wait afresh.
    CancelInvoke(kCheck);
    // The first interval is the delay before the first check, so nothing is asked at the moment of
    // opening.
    InvokeRepeating(kCheck, kCheckInterval, kCheckInterval,
                    [] { BackendManager::Instance()->CheckOnlineFriendsForPopup(); });
}

void FriendOnlinePopup::Close() {
    Object().SetActive(false);
    // Clearing the text is what makes FriendName empty after closing.
    ResetFriendOnlinePopup("");
    CancelInvoke(kCheck);
}

void FriendOnlinePopup::ResetFriendOnlinePopup(const std::string& friendName) {
    _friendOnlineName_Text->SetText(friendName);
}

const std::string& FriendOnlinePopup::FriendName() const {
    return _friendOnlineName_Text->GetText();
}

}  // namespace korvalen
