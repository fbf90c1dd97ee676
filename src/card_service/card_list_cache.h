#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <string>

#include "card_service/card_store.h"

namespace glissade::cards {

// The reply to a list read, made once per change of the cards and shared by every request
// that reads it: the JSON text, the same gzip-compressed, and their entity tags.
struct ListReply {
    std::string json;
    std::string gzip;
    std::string etag;
    std::string gzipEtag;
};

ListReply MakeListReply(const std::vector<StoredCard>& cards);

// The list replies, kept until the cards change, whether through this service or another
// process on the same store, such as glissade-cards promote or another instance.
class CardListCache {
public:
    explicit CardListCache(CardStore& store) : store_(store) {}

    // The reply for the open cards of the list; nothing for a list that does not exist.
    std::shared_ptr<const ListReply> Reply(const std::string& listId);

private:
    struct Entry {
        // Held while the reply is made, so that many readers of a changed list wait for one
        // new reply instead of each making its own.
        std::mutex building;
        long long storeVersion = -1;
        std::shared_ptr<const ListReply> reply;
    };

    std::shared_ptr<Entry> EntryFor(const std::string& listId);

    CardStore& store_;
    std::mutex mutex_;
    std::map<std::string, std::shared_ptr<Entry>> entries_;
};

}  // namespace glissade::cards
