#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace glissade {

// The codes of the last accepted levels, oldest first, kept under "lastPlayed0",
// "lastPlayed1", ...; an entry that holds no code is the empty string.

// Reads exactly `buffer` entries; an absent key reads as "".
std::vector<std::string> LoadLevelHistory(int buffer);
// Shifts every entry one place towards the oldest and puts the code last.
void PushLevelHistory(std::vector<std::string>& history, const std::string& code);
void SaveLevelHistory(const std::vector<std::string>& history);
bool InLevelHistory(const std::vector<std::string>& history, std::string_view code);

}  // namespace glissade

namespace glissade {

// A drawn card is refused when its title is in the history. A blank title, which is all a
// failed or error reply gives, is refused too, so a failure never replaces a prepared level.
bool IsRefusedLevel(const std::vector<std::string>& history, std::string_view code);

}  // namespace glissade
