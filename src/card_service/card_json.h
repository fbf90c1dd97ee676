#pragma once

#include <string>
#include <vector>

#include "card_service/card_store.h"

namespace glissade::cards {

// The fields a card shows, in the order it shows them; the identifier is always among them.
inline const std::vector<std::string>& AllCardFields() {
    static const std::vector<std::string> fields{"id", "name", "desc", "idList", "closed", "pos"};
    return fields;
}

// A card as the card REST API shows it: a flat object, so that one card never holds the
// "},{" that separates cards in a list.
std::string CardJson(const StoredCard& card);
std::string CardListJson(const std::vector<StoredCard>& cards);
// Only the named fields of each card (names from AllCardFields()).
std::string CardListJson(const std::vector<StoredCard>& cards,
                         const std::vector<std::string>& fields);

}  // namespace glissade::cards
