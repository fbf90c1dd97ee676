#pragma once

#include <string>
#include <vector>

#include "card_service/card_store.h"

namespace glissade::cards {

// A card as the card REST API shows it: a flat object, so that one card never holds the
// "},{" that separates cards in a list.
std::string CardJson(const StoredCard& card);
std::string CardListJson(const std::vector<StoredCard>& cards);

}  // namespace glissade::cards
