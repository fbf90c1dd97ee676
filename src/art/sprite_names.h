#pragma once

#include <array>
#include <string_view>

#include "platform/ui/widget_sprites.h"

namespace glissade::sprites {

// The game's sprites for Image::sprite, beside the platform's widget sprites. Every sprite is
// drawn in the image's colour; icons fit the image's rectangle.
using engine::sprites::kPanel;
using engine::sprites::kPill;
using engine::sprites::kRoundButton;
inline constexpr const char* kPause = "pause";         // two bars
inline constexpr const char* kPlay = "play";           // a triangle pointing right
inline constexpr const char* kSoundOn = "sound_on";    // speaker with waves
inline constexpr const char* kSoundOff = "sound_off";  // speaker with a cross
inline constexpr const char* kCoin = "coin";           // a coin with a rim
inline constexpr const char* kArrowLeft = "arrow_left";
inline constexpr const char* kArrowRight = "arrow_right";
inline constexpr const char* kArrowUp = "arrow_up";
inline constexpr const char* kArrowDown = "arrow_down";
inline constexpr const char* kClose = "close";         // a cross
inline constexpr const char* kCheck = "check";         // a tick
inline constexpr const char* kLock = "lock";           // a padlock
inline constexpr const char* kStar = "star";           // a five-pointed star
inline constexpr const char* kHome = "home";           // a house
inline constexpr const char* kRestart = "restart";     // a circular arrow
inline constexpr const char* kVibrate = "vibrate";     // a phone with shake marks
inline constexpr const char* kHand = "hand";           // a pointing finger tip (a tap hint)
inline constexpr const char* kCircleOutline = "ring";  // a ring, for touch marks

// In the order of the UI shader's sprite numbers (assets/shaders/ui.frag).
inline constexpr std::array<std::string_view, 21> kShaderOrder{
    kPanel, kRoundButton, kPill,      kPause,      kPlay,    kSoundOn, kSoundOff,
    kCoin,  kArrowLeft,   kArrowDown, kArrowRight, kArrowUp, kClose,   kCheck,
    kLock,  kStar,        kHome,      kRestart,    kVibrate, kHand,    kCircleOutline};

}  // namespace glissade::sprites
