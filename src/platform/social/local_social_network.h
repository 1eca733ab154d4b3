#pragma once

#include "platform/analytics/json_lines.h"
#include "platform/social/social_network.h"

namespace korvalen {

// Stands for a social network on a desktop. It has no screens to cover the game with, and counts activations in a file.
class LocalSocialNetwork final : public SocialNetwork {
public:
    LocalSocialNetwork(Path file, const Clock& clock) : _activations(std::move(file), clock) {}

    bool IsInitialized() const override { return _isInitialized; }
    void Initialize(std::function<void()> onComplete, std::function<void(bool)> onCover) override;
    void ActivateApp() override;

private:
    JsonLines _activations;
    bool _isInitialized = false;
};

}  // namespace korvalen
