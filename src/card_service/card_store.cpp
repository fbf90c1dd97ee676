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

std::string NewCardId(std::int64_t now) {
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
