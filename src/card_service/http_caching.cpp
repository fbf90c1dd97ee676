/*
 * Answers two questions about comma-separated request headers: whether a coding is accepted and
 * whether a tag is named. Both hand a lambda to one list walker, which stops at the first item
 * that gives a value, so an empty optional means go on.
 */
#include "card_service/http_caching.h"

#include <charconv>
#include <optional>

namespace glissade::cards {

namespace {

std::string_view Trim(std::string_view text) {
    const auto first = text.find_first_not_of(" \t");
    // Without this, blank text would make substr throw.
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(" \t");
    return text.substr(first, last - first + 1);
}

// Calls `each` with every comma-separated item, trimmed, until it returns a value.
template <typename Each>
auto EachItem(std::string_view list, Each each) -> decltype(each(list)) {
    while (!list.empty()) {
        const auto comma = list.find(',');
        // An optional holding false also ends the walk, since only its having a value is tested.
        if (auto found = each(Trim(list.substr(0, comma)))) return found;
        if (comma == std::string_view::npos) break;
        list.remove_prefix(comma + 1);
    }
    return {};
}

// The weight of an Accept-Encoding item ("gzip;q=0.5"); 1 when it gives none.
double Weight(std::string_view parameters) {
    const auto q = parameters.find("q=");
    if (q == std::string_view::npos) return 1;
    double weight = 0;
    const auto text = parameters.substr(q + 2);
    // Text that is not a number leaves the weight at 0, so "gzip;q=x" counts as refused.
    std::from_chars(text.data(), text.data() + text.size(), weight);
    return weight;
}

}  // namespace

bool AcceptsCoding(std::string_view acceptEncoding, std::string_view coding) {
    std::optional<bool> any;
    const auto named = EachItem(acceptEncoding, [&](std::string_view item) -> std::optional<bool> {
        const auto semicolon = item.find(';');
        const auto name = Trim(item.substr(0, semicolon));
        const double weight =
            semicolon == std::string_view::npos ? 1 : Weight(item.substr(semicolon + 1));
        if (name == coding || (coding == "gzip" && name == "x-gzip")) return weight > 0;
        // Only remembered, as a named coding outranks "*" wherever it stands: "*;q=0, gzip"
        // accepts gzip, and "gzip;q=0, *" does not.
        if (name == "*") any = weight > 0;
        return std::nullopt;
    });
    return named.value_or(any.value_or(false));
}

bool NamesTag(std::string_view ifNoneMatch, std::string_view etag) {
    return EachItem(ifNoneMatch,
                    [&](std::string_view item) -> std::optional<bool> {
                        if (item.starts_with("W/")) item.remove_prefix(2);
                        if (item == "*" || item == etag) return true;
                        return std::nullopt;
                    })
        .value_or(false);
}

}  // namespace glissade::cards
