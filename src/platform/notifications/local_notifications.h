#pragma once

#include <string>

#include "engine/math/color.h"

namespace korvalen {

// A device shows as much of this as it can.
struct Notification {
    enum class Icon { Bell, Message };

    int id = 0;  // replaces a scheduled notification that has the same
    double delaySeconds = 0;
    std::string title;
    std::string message;
    std::string ticker;
    bool sound = false;
    bool vibrate = false;
    bool light = false;
    Icon smallIcon = Icon::Bell;
    Color smallIconColor;
    std::string largeIcon;
};

// The device's notifications. Main thread only.
class LocalNotifications {
public:
    virtual void Schedule(const Notification& notification) = 0;
    virtual void CancelAll() = 0;

protected:
    ~LocalNotifications() = default;
};

}  // namespace korvalen
