#pragma once

#include "engine/math/color.h"

// The look that every screen shares. Lengths are canvas units.
namespace korvalen::theme {

inline constexpr Color kBackdropTop = Color::Rgb(0x2B6BE4);
inline constexpr Color kBackdropBottom = Color::Rgb(0x14307A);
inline constexpr Color kPanel = Color::Rgb(0x16275C);
inline constexpr Color kRaised = Color::Rgb(0x24408E);
inline constexpr Color kInk = Color::Rgb(0x0B1533);  // outlines, and the hollows that things sit in
inline constexpr Color kMutedText = Color::Rgb(0xA9BEF2);

// One button of a screen, at most, is the main one.
inline constexpr Color kMain = Color::Rgb(0xFFC928);
inline constexpr Color kConfirm = Color::Rgb(0x3DDC6B);
inline constexpr Color kCancel = Color::Rgb(0xFF4D5E);
inline constexpr Color kNeutral = Color::Rgb(0x2F8BFF);

inline constexpr Color kCoin = kMain;
inline constexpr Color kGem = kConfirm;
inline constexpr Color kHomeTeam = Color::Rgb(0x2FA8FF);
inline constexpr Color kAwayTeam = Color::Rgb(0xFF7A2F);

inline constexpr float kSmallText = 40;
inline constexpr float kBodyText = 54;
inline constexpr float kHeadingText = 76;
inline constexpr float kTitleText = 110;

inline constexpr float kMargin = 48;  // from the screen's edge
inline constexpr float kGap = 28;

}  // namespace korvalen::theme
