/*
 * Keeps a fixed-length list of level codes, oldest first, with one numbered preference key per
 * entry; a push changes only the list in memory until SaveLevelHistory writes it.
 */
#include "shared_levels/level_history.h"

#include <algorithm>

#include "platform/host/host.h"

namespace glissade {

namespace {

std::string HistoryKey(std::size_t entry) {
    return "lastPlayed" + std::to_string(entry);
}

}  // namespace

std::vector<std::string> LoadLevelHistory(int buffer) {
    std::vector<std::string> history;
    history.reserve(std::max(buffer, 0));
    for (int i = 0; i < buffer; ++i)
        history.push_back(engine::Prefs().GetString(HistoryKey(i)));
    return history;
}

void PushLevelHistory(std::vector<std::string>& history, const std::string& code) {
    if (history.empty()) return;
    // Drops the oldest code and keeps the length: a, b, c with d pushed becomes b, c, d.
    std::shift_left(history.begin(), history.end(), 1);
    history.back() = code;
}

void SaveLevelHistory(const std::vector<std::string>& history) {
    for (std::size_t i = 0; i < history.size(); ++i)
        engine::Prefs().SetString(HistoryKey(i), history[i]);
}

bool InLevelHistory(const std::vector<std::string>& history, std::string_view code) {
    return std::find(history.begin(), history.end(), code) != history.end();
}

}  // namespace glissade

namespace glissade {

bool IsRefusedLevel(const std::vector<std::string>& history, std::string_view code) {
    // An empty code is refused even when the history does not hold one.
    return code.empty() || InLevelHistory(history, code);
}

}  // namespace glissade
