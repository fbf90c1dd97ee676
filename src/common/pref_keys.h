#pragma once

#include <string_view>

// The preference store's keys that more than one subsystem reads, with their defaults. Keys
// that only one behaviour uses stay beside it.
namespace glissade::prefkeys {

// The scene index of the next built-in level to play (kFirstBuiltInLevel for the first).
inline constexpr std::string_view kLevel = "Level";
// 1 while sound is on; a missing value counts as on.
inline constexpr std::string_view kSound = "Sound";
inline constexpr int kDefaultSound = 1;
// The effects' volume, 0..1.
inline constexpr std::string_view kVolume = "Volume";
inline constexpr float kDefaultVolume = 0.5f;
// 1 while the device may vibrate.
inline constexpr std::string_view kVibrate = "vibrate";
// The trail the cube wears.
inline constexpr std::string_view kTrail = "Trail";
// The level code the editor keeps between visits.
inline constexpr std::string_view kSeed = "Seed";
// The level code of the drawn user level, and the card chosen to be drawn next.
inline constexpr std::string_view kRandomSeed = "RandomSeed";
inline constexpr std::string_view kNextLevel = "NextLevel";
inline constexpr std::string_view kCoinWallet = "CoinWallet";
inline constexpr std::string_view kSelectedColors = "SelectedColors";
// Set to 1 once the player owns the "Standard" palette.
inline constexpr std::string_view kStandardPalette = "Standard";
inline constexpr std::string_view kTimeTotal = "TimeTotal";
inline constexpr std::string_view kGamesTotal = "GamesTotal";
// The most stars won on a built-in level, 1 to 3: this prefix followed by the level's number,
// counted from 1 ("Stars12"). Absent until the level is won with a swipe count.
inline constexpr std::string_view kStarsPrefix = "Stars";
// The best result of a day's level: these prefixes followed by the date
// ("DailySwipes2027-01-01"). Fewer swipes never come with fewer stars.
inline constexpr std::string_view kDailySwipesPrefix = "DailySwipes";
inline constexpr std::string_view kDailyStarsPrefix = "DailyStars";
// The greatest height an endless climb has reached.
inline constexpr std::string_view kEndlessBest = "EndlessBest";

}  // namespace glissade::prefkeys
