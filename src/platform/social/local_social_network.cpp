/*
 * Completes initialization within the call itself and appends one event for each activation.
 */
#include "platform/social/local_social_network.h"

#include <nlohmann/json.hpp>

namespace korvalen {

void LocalSocialNetwork::Initialize(std::function<void()> onComplete, std::function<void(bool)> /*onCover*/) {
    // Set first, so that onComplete already finds the network initialized.
    _isInitialized = true;
    onComplete();
}

void LocalSocialNetwork::ActivateApp() {
    _activations.Append({{"event", "activate_app"}});
}

}  // namespace korvalen
