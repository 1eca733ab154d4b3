#pragma once

#include <string>

// What the online services need of the menus. Each is a service of the scene; while nothing provides one, what it
// would have been told is left unsaid.
namespace korvalen {

// The player's name and totals, wherever the menus show them.
class ProfileDisplay {
public:
    enum class Total { Points, Goals, Coins, Gems };

    virtual void SetProfile(const std::string& displayName) = 0;
    virtual void ShowTotal(Total total, int value) = 0;

protected:
    ~ProfileDisplay() = default;
};

class MenuToasts {
public:
    virtual void ShowNotificationMessage(const std::string& message) = 0;

protected:
    ~MenuToasts() = default;
};

// The button that offers a rewarded video.
class GiftOffer {
public:
    virtual void ShowGiftButton() = 0;
    virtual void CloseGiftButton() = 0;
    virtual void HideGiftButton() = 0;  // at once

    // Whether the player has told their party that they are ready.
    virtual bool IsLocalPlayerReady() const = 0;

    // Coins or gems were granted, so other garage cards may be affordable now.
    virtual void OnRewardGranted() = 0;

protected:
    ~GiftOffer() = default;
};

// The menu settings that the remote configuration overrides.
class MatchDefaults {
public:
    virtual void SetTeamCount(int playerCount) = 0;
    virtual void SetMatchMakingVersion(const std::string& version) = 0;

protected:
    ~MatchDefaults() = default;
};

}  // namespace korvalen
