#pragma once

#include <functional>
#include <string>

#include "engine/math/color.h"

namespace korvalen {

// An advert for a part of the game itself. Icon and model are names of assets.
struct HouseAdvert {
    std::string headline;
    std::string text;
    std::string icon;
    std::string model;  // shown large; without one, the icon is
    Color color;
};

// Where house adverts appear.
class AdvertScreens {
public:
    struct Showing {
        HouseAdvert advert;
        bool isRewarded = false;

        // How long until the reward is earned, or else until the advert can be closed.
        float seconds = 0;

        std::function<void()> onClicked;
        std::function<void()> onRewardEarned;
        std::function<void()> onClosed;
    };

    virtual void ShowFullScreen(Showing showing) = 0;
    virtual void ShowBanner(const HouseAdvert& advert) = 0;
    virtual void HideBanner() = 0;

protected:
    ~AdvertScreens() = default;
};

}  // namespace korvalen
