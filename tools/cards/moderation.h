#pragma once

#include <ostream>
#include <string>

#include "card_service/card_data.h"
#include "card_service/card_store.h"

namespace glissade::cards {

// The moderation commands of glissade-cards; each returns the exit status.

// One line per open card of the upload list, top first: identifier, date, whether it has a
// screenshot, whether its description wins, the length of a shortest win.
int ListPending(CardStore& store, const CardLists& lists, std::ostream& out);
// The card's board as the level tool draws it, and the verdict.
int ShowCard(CardStore& store, const std::string& cardId, std::ostream& out, std::ostream& err);
// Archives an open card.
int RejectCard(CardStore& store, const std::string& cardId, std::ostream& out, std::ostream& err);
// Moves an open card of the upload list to the top of the play list; a card whose title is not
// a level code, or whose level cannot be shown winnable, only with `force`.
int PromoteCard(CardStore& store, const CardLists& lists, const std::string& cardId, bool force,
                std::ostream& out, std::ostream& err);

}  // namespace glissade::cards
