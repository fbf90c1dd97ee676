#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "shared_levels/trello_card.h"

namespace glissade {

// A paging cursor at a random second between the two cards' seconds of creation, with a
// random tail. Card identifiers lead with that second (8 hexadecimal digits), on the card
// service and on the hosted peer alike. Empty when either is not a card identifier.
std::string RandomCursor(std::string_view oldestId, std::string_view newestId);

// The cards of a page's reply, taken apart as every reply is (card_reply.h); pieces without
// an identifier hold no card.
std::vector<TrelloCard> PageCards(std::string_view body);

// Adds the cards of `more` that `cards` does not hold yet, told apart by identifier.
void AddNewCards(std::vector<TrelloCard>& cards, const std::vector<TrelloCard>& more);

}  // namespace glissade
