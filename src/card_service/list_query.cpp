/*
 * Turns the parameters of a list request into a checked query, or into a message naming the first
 * bad value. Each value helper returns an empty optional for text it refuses, which the parser
 * turns into that message. A finished query can give a key that ignores the order and repetition
 * of its fields.
 */
#include "card_service/list_query.h"

#include <algorithm>
#include <cctype>
#include <charconv>

#include "card_service/card_json.h"

namespace glissade::cards {

namespace {

std::optional<std::string> Param(const std::multimap<std::string, std::string>& params,
                                 const std::string& name) {
    const auto it = params.find(name);
    if (it == params.end()) return std::nullopt;
    return it->second;
}

// A cursor is a card identifier: 24 hexadecimal digits, compared in lower case.
std::optional<std::string> Cursor(std::string text) {
    // The digits are taken as unsigned char because isxdigit is undefined for negative values.
    if (text.size() != 24 ||
        !std::ranges::all_of(text, [](unsigned char c) { return std::isxdigit(c) != 0; })) {
        return std::nullopt;
    }
    std::ranges::transform(text, text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

std::optional<int> Limit(const std::string& text) {
    int limit = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), limit);
    // The number must fill the whole text: "20x" is refused here, as are empty text and a number
    // too large for int.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    if (limit < 1 || limit > kLargestPage) return std::nullopt;
    return limit;
}

std::optional<std::vector<std::string>> Fields(const std::string& text) {
    if (text == "all") return AllCardFields();
    std::vector<std::string> fields;
    std::size_t start = 0;
    // `start` may equal the size, so "id," yields "id" and then an empty name that is looked up
    // too; after the last item it is size + 1, which ends the loop.
    while (start <= text.size()) {
        const std::size_t comma = std::min(text.find(',', start), text.size());
        const std::string name = text.substr(start, comma - start);
        if (std::ranges::find(AllCardFields(), name) == AllCardFields().end()) return std::nullopt;
        fields.push_back(name);
        start = comma + 1;
    }
    return fields;
}

}  // namespace

bool ListQuery::AllFields() const {
    return std::ranges::all_of(AllCardFields(), [this](const std::string& name) {
        // A set that lacks only "id" still counts as full.
        return name == "id" || std::ranges::find(fields, name) != fields.end();
    });
}

std::string ListQuery::Key() const {
    // A page with empty cursors and limit 20 gives "<>20"; "all" cannot clash with a page, whose
    // part holds "<".
    std::string key =
        page ? page->before + "<" + page->since + ">" + std::to_string(page->limit) : "all";
    // Walks the full list rather than `fields`, so "a,b" and "b,a" share one key.
    for (const auto& name : AllCardFields()) {
        if (std::ranges::find(fields, name) != fields.end()) key += "," + name;
    }
    return key;
}

std::variant<ListQuery, std::string> ParseListQuery(
    const std::multimap<std::string, std::string>& params) {
    ListQuery query;
    query.fields = AllCardFields();
    if (const auto fields = Param(params, "fields")) {
        const auto parsed = Fields(*fields);
        if (!parsed) return std::string("invalid value for fields");
        query.fields = *parsed;
    }
    const auto before = Param(params, "before");
    const auto since = Param(params, "since");
    const auto limit = Param(params, "limit");
    // With none of the three, `page` stays empty; with one, the others keep the defaults of
    // CardPage.
    if (!before && !since && !limit) return query;
    CardPage page;
    if (before) {
        const auto cursor = Cursor(*before);
        if (!cursor) return std::string("invalid value for before");
        page.before = *cursor;
    }
    if (since) {
        const auto cursor = Cursor(*since);
        if (!cursor) return std::string("invalid value for since");
        page.since = *cursor;
    }
    if (limit) {
        const auto parsed = Limit(*limit);
        if (!parsed) return std::string("invalid value for limit");
        page.limit = *parsed;
    }
    query.page = page;
    return query;
}

}  // namespace glissade::cards
