#pragma once

#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "card_service/card_store.h"

namespace glissade::cards {

inline constexpr int kLargestPage = 1000;
// A list longer than this is read a page at a time: its whole reply would hold tens of MB.
inline constexpr int kLongestWholeList = 50000;

// What a list read asks for: the whole list, top first, or one page by creation when it names
// a `limit`, `before` or `since`; and which `fields` each card shows.
struct ListQuery {
    std::optional<CardPage> page;
    std::vector<std::string> fields;

    bool AllFields() const;
    // The same for every request that asks for the same cards.
    std::string Key() const;
};

// The query of a list read's parameters, or why it is refused, as the reply says it
// ("invalid value for limit").
std::variant<ListQuery, std::string> ParseListQuery(
    const std::multimap<std::string, std::string>& params);

}  // namespace glissade::cards
