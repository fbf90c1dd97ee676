/*
 * Turns a new card into its stored form: open, with a fresh identifier and the current time,
 * without its attachments.
 */
#include "card_service/card_store.h"

#include <ctime>

#include "card_service/random_id.h"

namespace glissade::cards {

StoredCard FreshCard(const NewCard& card, double pos) {
    return {RandomHex(24),
            card.name,
            card.desc,
            card.listId,
            false,
            pos,
            static_cast<std::int64_t>(std::time(nullptr))};
}

}  // namespace glissade::cards
