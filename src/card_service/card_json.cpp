/*
 * Writes cards as JSON text through ordered objects, so the fields come out in the order given
 * here. A filtered card is first built whole and then copied field by field.
 */
#include "card_service/card_json.h"

#include <algorithm>
#include <nlohmann/json.hpp>

namespace glissade::cards {

namespace {

// Text that is not valid UTF-8 is shown with replacement characters rather than refused.
std::string Dump(const nlohmann::ordered_json& json) {
    // An indent of -1 puts everything on one line without spaces, so cards in a list are separated
    // by exactly "},{".
    return json.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

nlohmann::ordered_json ToJson(const StoredCard& card) {
    return {{"id", card.id},         {"name", card.name},     {"desc", card.desc},
            {"idList", card.idList}, {"closed", card.closed}, {"pos", card.pos}};
}

nlohmann::ordered_json ToJson(const StoredCard& card, const std::vector<std::string>& fields) {
    nlohmann::ordered_json all = ToJson(card);
    nlohmann::ordered_json shown = nlohmann::ordered_json::object();
    for (const auto& [name, value] : all.items()) {
        // The order follows the card, not the request: asking for pos and name gives id, name,
        // pos. A name that no field has matches nothing.
        if (name == "id" || std::ranges::find(fields, name) != fields.end()) shown[name] = value;
    }
    return shown;
}

}  // namespace

std::string CardJson(const StoredCard& card) {
    return Dump(ToJson(card));
}

std::string CardListJson(const std::vector<StoredCard>& cards) {
    auto list = nlohmann::ordered_json::array();
    for (const auto& card : cards)
        list.push_back(ToJson(card));
    return Dump(list);
}

std::string CardListJson(const std::vector<StoredCard>& cards,
                         const std::vector<std::string>& fields) {
    auto list = nlohmann::ordered_json::array();
    for (const auto& card : cards)
        list.push_back(ToJson(card, fields));
    return Dump(list);
}

}  // namespace glissade::cards
