#pragma once

#include <string>

namespace korvalen {

// Has the desktop show a notification, through notify-send, without waiting for it. A failure is logged.
void ShowDesktopNotification(const std::string& title, const std::string& message);

}  // namespace korvalen
