/*
 * Supplies what stores have in common: a default pass book and write counters that a store may
 * override, the SQL of a page read, and new cards whose identifiers begin with their creation
 * second.
 */
#include "card_service/card_store.h"

#include <cstdio>
#include <ctime>

#include "card_service/random_id.h"

namespace glissade::cards {

std::unique_ptr<UploadPassBook> CardStore::OpenPasses() {
    return std::make_unique<UploadPasses>();
}

std::unique_ptr<WriteCounter> CardStore::OpenWriteCounts(const std::string& /*scope*/,
                                                         WriteRate rate) {
    return std::make_unique<WriteLimiter>(rate);
}

// The page is taken from the side the reader pages from, then given newest first.
std::string CardPageSql(const std::string& select, const CardPage& page) {
    // With cards 1 to 5, a limit of 2 and only `since` set to 1, the inner query takes 2 and 3 and
    // the outer returns 3, 2.
    const bool forward = page.before.empty() && !page.since.empty();
    return "SELECT * FROM (" + select +
           "WHERE list_id = $1 AND closed = 0 AND ($2 = '' OR id < $2) "
           "AND ($3 = '' OR id > $3) ORDER BY id " +
           (forward ? "ASC" : "DESC") + " LIMIT $4) AS page ORDER BY id DESC";
}

std::string NewCardId(std::int64_t now) {
    // Room for eight digits and the terminator; the mask keeps 32 bits, so 1700000000 gives
    // 6553f100.
    char seconds[9];
    std::snprintf(seconds, sizeof seconds, "%08llx",
                  static_cast<unsigned long long>(now) & 0xFFFFFFFFULL);
    return seconds + RandomHex(16);
}

StoredCard FreshCard(const NewCard& card, double pos) {
    const auto now = static_cast<std::int64_t>(std::time(nullptr));
    return {NewCardId(now), card.name, card.desc, card.listId, false, pos, now};
}

}  // namespace glissade::cards
