#pragma once

#include <map>
#include <optional>
#include <shared_mutex>
#include <string>

#include "card_service/card_store.h"

namespace glissade::cards {

// The JSON replies of list reads, kept until the cards change, whether through this service
// or another process on the same file, such as glissade-cards promote.
class CardListCache {
public:
    explicit CardListCache(CardStore& store) : store_(store) {}

    // The open cards of the list as JSON; nothing for a list that does not exist.
    std::optional<std::string> ListJson(const std::string& listId);

private:
    struct Entry {
        long long storeVersion;
        std::string json;
    };

    CardStore& store_;
    std::shared_mutex mutex_;
    std::map<std::string, Entry> entries_;
};

}  // namespace glissade::cards
