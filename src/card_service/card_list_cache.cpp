#include "card_service/card_list_cache.h"

#include <mutex>

#include "card_service/card_json.h"

namespace glissade::cards {

std::optional<std::string> CardListCache::ListJson(const std::string& listId) {
    const long long version = store_.DataVersion();
    {
        std::shared_lock lock(mutex_);
        const auto it = entries_.find(listId);
        if (it != entries_.end() && it->second.storeVersion == version) {
            return it->second.json;
        }
    }
    if (!store_.HasList(listId)) return std::nullopt;
    std::string json = CardListJson(store_.OpenCards(listId));
    std::unique_lock lock(mutex_);
    entries_[listId] = {version, json};
    return json;
}

}  // namespace glissade::cards
