/*
 * Decides where shared levels come from, using environment variables and a JSON settings file.
 * Gather merges the two, ReadCardSettings checks the result and answers with the embedded service,
 * a configured one or, after logging why, the default choice. The settings in force are kept here
 * apart from that: reading does not activate them, SetActiveCardSettings does.
 */
#include "shared_levels/card_settings.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdlib>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>

#include "platform/core/log.h"
#include "platform/net/url_parts.h"
#include "shared_levels/card_addresses.h"

namespace glissade {

namespace {

// One setting under its two names: the key inside the file's "cards" object and the environment
// variable that overrides it.
struct SettingName {
    const char* fileKey;
    const char* variable;
};

constexpr SettingName kEndpoint{"endpoint", "GLISSADE_CARDS_ENDPOINT"};
constexpr SettingName kKey{"key", "GLISSADE_CARDS_KEY"};
constexpr SettingName kToken{"token", "GLISSADE_CARDS_TOKEN"};
constexpr SettingName kUploadList{"uploadList", "GLISSADE_UPLOAD_LIST"};
constexpr SettingName kPlayList{"playList", "GLISSADE_PLAY_LIST"};
constexpr std::array kAllSettings{kEndpoint, kKey, kToken, kUploadList, kPlayList};

// A setting's value and the words that tell the player where it came from.
struct FoundSetting {
    std::string value;
    std::string origin;
};
using FoundSettings = std::map<std::string, FoundSetting>;

void LogOff(const std::string& why) {
    engine::LogWarning("shared levels are off: " + why);
}

// A file that does not exist, or has no "cards" entry, gives an empty object, which simply means
// nothing is set. Nothing is returned only when the content has the wrong shape. Passing the error
// code keeps a failed lookup from throwing; it then counts as no file.
std::optional<nlohmann::json> ReadSettingsObject(const std::filesystem::path& file) {
    std::error_code error;
    if (!std::filesystem::exists(file, error)) return nlohmann::json::object();
    std::ifstream in(file);
    // Parsed without exceptions: the parser's messages may quote the file, which holds the token.
    const auto document = nlohmann::json::parse(in, nullptr, false);
    // A failed parse yields a discarded value, which is not an object, so it ends in the same log
    // line as a wrong shape.
    if (document.is_object()) {
        const auto cards = document.value("cards", nlohmann::json::object());
        if (cards.is_object()) return cards;
    }
    LogOff(file.string() + " is not a JSON object with a \"cards\" object");
    return std::nullopt;
}

// Collects the settings that are present, without judging their values. A non-empty variable wins
// over the file, and the file's entry is then not even looked at, so a number there does no harm.
// An empty variable counts as unset.
std::optional<FoundSettings> Gather(const SettingsEnvironment& environment,
                                    const std::filesystem::path& file) {
    const auto cards = ReadSettingsObject(file);
    if (!cards) return std::nullopt;
    FoundSettings found;
    bool usable = true;
    for (const auto& name : kAllSettings) {
        const std::string origin =
            "\"cards." + std::string(name.fileKey) + "\" in " + file.string();
        if (std::string variable = environment(name.variable); !variable.empty()) {
            found[name.fileKey] = {std::move(variable), name.variable};
        } else if (const auto it = cards->find(name.fileKey); it != cards->end()) {
            if (it->is_string()) {
                found[name.fileKey] = {it->get<std::string>(), origin};
            } else {
                LogOff(origin + " must be a string");
                // The loop goes on, so that one start logs every setting of the wrong type.
                usable = false;
            }
        }
    }
    if (!usable) return std::nullopt;
    return found;
}

// The key and token are put into a request's query unescaped, so a character such as & or # would
// change the address.
bool IsPlainToken(const std::string& value) {
    return !value.empty() && std::all_of(value.begin(), value.end(),
                                         [](unsigned char c) { return std::isalnum(c) != 0; });
}

// Checks one setting; false (with its log line) when it is missing or malformed.
bool Check(const FoundSettings& found, const SettingName& name, bool (*valid)(const std::string&),
           const char* rule) {
    const auto it = found.find(name.fileKey);
    if (it == found.end()) {
        LogOff(std::string("\"cards.") + name.fileKey + "\" (or " + name.variable + ") is missing");
        return false;
    }
    if (valid(it->second.value)) return true;
    // Names the origin and the rule but not the value, which may be the key or the token.
    LogOff(it->second.origin + " " + rule);
    return false;
}

bool IsId(const std::string& value) {
    return IsCardServiceId(value);
}

// The request paths begin with a slash of their own. All trailing slashes go, so "host//" and
// "host" both lead to "host/1/cards/".
std::string WithoutTrailingSlash(std::string endpoint) {
    while (endpoint.ends_with('/'))
        endpoint.pop_back();
    return endpoint;
}

std::optional<CardSettings> active;

}  // namespace

// Turns an unset variable into an empty string, which the callers treat alike.
std::string ProcessEnvironment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

// Without XDG_CONFIG_HOME the path goes through .config in the home directory, and without HOME
// through .config in the working directory.
std::filesystem::path DefaultSettingsFile(const SettingsEnvironment& environment) {
    if (const std::string config = environment("XDG_CONFIG_HOME"); !config.empty()) {
        return std::filesystem::path(config) / "glissade" / "settings.json";
    }
    const std::string home = environment("HOME");
    return std::filesystem::path(home.empty() ? "." : home) / ".config" / "glissade" /
           "settings.json";
}

SharedLevelChoice ReadCardSettings(const SettingsEnvironment& environment,
                                   const std::filesystem::path& file) {
    const auto found = Gather(environment, file);
    if (!found) return {};
    // The endpoint alone decides: without it the embedded service is chosen, even if a key or list
    // is set. Once it is present, the other four become required.
    if (!found->contains(kEndpoint.fileKey)) return {SharedLevelChoice::Source::embedded, {}};
    bool ok = Check(*found, kEndpoint, IsAllowedCardEndpoint,
                    "must be an https address (http only on a loopback address) without "
                    "user, query or fragment");
    // Uses &= and not &&, which would stop at the first failure; this way each wrong setting gets
    // its log line.
    ok &= Check(*found, kKey, IsPlainToken, "must be letters and digits only");
    ok &= Check(*found, kToken, IsPlainToken, "must be letters and digits only");
    ok &= Check(*found, kUploadList, IsId, "must be 24 hexadecimal digits");
    ok &= Check(*found, kPlayList, IsId, "must be 24 hexadecimal digits");
    if (!ok) return {};
    CardSettings settings{WithoutTrailingSlash(found->at(kEndpoint.fileKey).value),
                          {found->at(kKey.fileKey).value, found->at(kToken.fileKey).value},
                          found->at(kUploadList.fileKey).value,
                          found->at(kPlayList.fileKey).value};
    return {SharedLevelChoice::Source::configured, std::move(settings)};
}

// Query and fragment are refused because the request path is appended to this address and would
// end up inside them. Plain http passes only for a loopback host.
bool IsAllowedCardEndpoint(const std::string& address) {
    const auto url = engine::ParseUrl(address);
    if (!url || url->hasQuery || url->hasFragment || url->hasUser) return false;
    return url->scheme == "https" || (url->scheme == "http" && engine::IsLoopbackHost(url->host));
}

// Null when no settings are active. The pointer leads into the stored object, so do not keep it
// across SetActiveCardSettings, which overwrites or destroys that object.
const CardSettings* ActiveCardSettings() {
    return active ? &*active : nullptr;
}

void SetActiveCardSettings(std::optional<CardSettings> settings) {
    active = std::move(settings);
}

}  // namespace glissade
