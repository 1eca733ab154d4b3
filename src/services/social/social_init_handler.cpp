/*
 * Registers itself as a service of the scene, starts the social network or, if that is already
 * initialized, just activates the app, and sets the scene's time scale to 0 while the game is
 * hidden.
 */
#include "services/social/social_init_handler.h"

#include "base/log.h"
#include "engine/scene/scene.h"
#include "platform/social/social_network.h"

namespace korvalen {

void SocialInitHandler::Awake() {
    GetScene().Services().Provide<SocialInitHandler>(*this);
}

void SocialInitHandler::Init() {
    auto& network = GetScene().Services().Get<SocialNetwork>();
    if (network.IsInitialized()) return network.ActivateApp();
    network.Initialize(Guard([this] { InitCallBack(); }), Guard([this](bool isShown) { OnHideGame(isShown); }));
}

void SocialInitHandler::InitCallBack() {
    auto& network = GetScene().Services().Get<SocialNetwork>();
    // The callback alone does not prove success, so the state is asked again.
    if (network.IsInitialized()) return network.ActivateApp();
    log::Warning("Failed to Activate App");
}

void SocialInitHandler::OnHideGame(bool isGameShown) {
    GetScene().SetTimeScale(isGameShown ? 1 : 0);
}

}  // namespace korvalen
