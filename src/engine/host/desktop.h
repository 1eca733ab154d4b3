#pragma once

#include <string>

// What the game asks of the desktop around its window.
namespace korvalen::desktop {

// The clipboard is empty, and stays so, while there is no window.
std::string ClipboardText();
void SetClipboardText(const std::string& text);

// Hands a web address to the player's browser. A failure is logged.
void OpenLink(const std::string& address);

// The player's language as two lower-case letters, such as "en"; empty when it is not known.
std::string SystemLanguage();

}  // namespace korvalen::desktop
