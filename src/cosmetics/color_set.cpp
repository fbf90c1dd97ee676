#include "cosmetics/color_set.h"

#include <algorithm>
#include <nlohmann/json.hpp>

namespace glissade {

namespace {

// Members keep the order they are written in.
using Json = nlohmann::ordered_json;

constexpr std::size_t kBlockColors = 2;
constexpr std::size_t kPlayerColors = 3;
constexpr std::size_t kGroundColors = 2;

Json ColorsToJson(const std::vector<engine::Color>& colors) {
    Json array = Json::array();
    for (const engine::Color& c : colors) {
        array.push_back({{"r", static_cast<double>(c.r)},
                         {"g", static_cast<double>(c.g)},
                         {"b", static_cast<double>(c.b)},
                         {"a", static_cast<double>(c.a)}});
    }
    return array;
}

// A channel as read: clamped to 0..1, so that a value too large for a float (1e39) or out of
// range (1.1) still gives a colour that is saved and read back as it is.
float Channel(const Json& color, const char* name) {
    return static_cast<float>(std::clamp(color.at(name).get<double>(), 0.0, 1.0));
}

// Throws a JSON error when the member is missing or holds something that is not a colour;
// a member that is not an array holds no colours.
std::vector<engine::Color> ColorsFromJson(const Json& set, const char* member) {
    std::vector<engine::Color> colors;
    const Json& array = set.at(member);
    if (!array.is_array()) return colors;
    for (const Json& c : array)
        colors.emplace_back(Channel(c, "r"), Channel(c, "g"), Channel(c, "b"), Channel(c, "a"));
    return colors;
}

std::string CountError(const ColorSet& set) {
    if (set.blockColor.size() < kBlockColors) return "too few blockColor entries";
    if (set.playerColor.size() < kPlayerColors) return "too few playerColor entries";
    if (set.groundColor.size() < kGroundColors) return "too few groundColor entries";
    return "";
}

}  // namespace

std::string ColorSetToJson(const ColorSet& set) {
    const Json json = {{"blockColor", ColorsToJson(set.blockColor)},
                       {"playerColor", ColorsToJson(set.playerColor)},
                       {"groundColor", ColorsToJson(set.groundColor)}};
    return json.dump();
}

ParsedColorSet ParseColorSet(std::string_view text) {
    ColorSet set;
    try {
        const Json json = Json::parse(text);
        if (!json.is_object()) return {std::nullopt, "not a JSON object"};
        set.blockColor = ColorsFromJson(json, "blockColor");
        set.playerColor = ColorsFromJson(json, "playerColor");
        set.groundColor = ColorsFromJson(json, "groundColor");
    } catch (const Json::exception& error) {
        return {std::nullopt, error.what()};
    }
    std::string error = CountError(set);
    if (!error.empty()) return {std::nullopt, std::move(error)};
    return {std::move(set), ""};
}

}  // namespace glissade
