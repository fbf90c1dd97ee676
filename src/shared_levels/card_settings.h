#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "shared_levels/trello_data.h"

namespace glissade {

// Where the shared levels live: the card service and the two lists.
struct CardSettings {
    // Base address without a trailing slash.
    std::string endpoint;
    TrelloData credentials;
    std::string uploadList;
    std::string playList;
};

// What the settings ask for: no endpoint means the game's own local card service; a bad
// setting switches shared levels off for the run.
struct SharedLevelChoice {
    enum class Source { embedded, configured, off };
    Source source = Source::off;
    CardSettings settings;
};

// Reads an environment variable; an empty value counts as unset.
using SettingsEnvironment = std::function<std::string(const char* name)>;

std::string ProcessEnvironment(const char* name);

// $XDG_CONFIG_HOME/glissade/settings.json, by default ~/.config/glissade/settings.json.
std::filesystem::path DefaultSettingsFile(const SettingsEnvironment& environment);

// Reads the "cards" object of the settings file, each value overridden by its environment
// variable, and checks every value. Each bad setting gets one log line that names it and
// never shows a key or token.
SharedLevelChoice ReadCardSettings(const SettingsEnvironment& environment,
                                   const std::filesystem::path& file);

// https, or http on a loopback address only, with no user, query or fragment.
bool IsAllowedCardEndpoint(const std::string& address);

// The card settings of this run; null while shared levels are off.
const CardSettings* ActiveCardSettings();
void SetActiveCardSettings(std::optional<CardSettings> settings);

}  // namespace glissade
