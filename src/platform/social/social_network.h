#pragma once

#include <functional>

namespace korvalen {

// The social network's presence in the game. Main thread only.
class SocialNetwork {
public:
    virtual bool IsInitialized() const = 0;

    // `onComplete` is called whether or not that worked. `onCover` hears when the network's own screens hide the game
    // and when they show it again.
    virtual void Initialize(std::function<void()> onComplete, std::function<void(bool isGameShown)> onCover) = 0;

    virtual void ActivateApp() = 0;

protected:
    ~SocialNetwork() = default;
};

}  // namespace korvalen
