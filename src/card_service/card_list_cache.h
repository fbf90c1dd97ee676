#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <stdexcept>
#include <string>

#include "card_service/card_store.h"
#include "card_service/list_query.h"

namespace glissade::cards {

// The reply to a list read, made once per change of the cards and shared by every request
// that reads it: the JSON text, the same gzip-compressed, and their entity tags.
struct ListReply {
    std::string json;
    std::string gzip;
    std::string etag;
    std::string gzipEtag;
};

ListReply MakeListReply(const std::string& json);

// A read of a whole list longer than kLongestWholeList.
class ListTooLong : public std::runtime_error {
public:
    ListTooLong() : std::runtime_error("the list is too long to be read whole") {}
};

// A reply and whether it may be out of date: the store could not be read, so it is the last
// good reply to the same read.
struct ListRead {
    std::shared_ptr<const ListReply> reply;
    bool stale = false;
};

// The list replies, kept until the cards change, whether through this service or another
// process on the same store, such as glissade-cards promote or another instance.
class CardListCache {
public:
    // Replies kept at most, whole lists and the pages read lately, by count and by size: past
    // either, the first in order goes.
    static constexpr std::size_t kMostKept = 4096;
    static constexpr std::size_t kMostBytes = 16 * 1024 * 1024;

    explicit CardListCache(CardStore& store) : store_(store) {}

    // The reply to the query on the list; no reply for a list that does not exist. Throws
    // StoreUnavailable when the store cannot be read and no reply was made before, ListTooLong
    // for a whole list of more than kLongestWholeList cards.
    ListRead Read(const std::string& listId, const ListQuery& query);

private:
    struct Entry {
        // Held while the reply is made, so that many readers of a changed list wait for one
        // new reply instead of each making its own.
        std::mutex building;
        long long storeVersion = -1;
        std::shared_ptr<const ListReply> reply;
        // What the reply counts against kMostBytes; under the cache's lock.
        std::size_t bytes = 0;
    };

    bool ListExists(const std::string& listId);
    std::shared_ptr<Entry> EntryFor(const std::string& key);
    ListReply Make(const std::string& listId, const ListQuery& query);
    // Counts the entry's new reply and drops the first entries while the cache is too large.
    void Account(const std::string& key, const std::shared_ptr<Entry>& entry);
    // Under the cache's lock; the entry named by `key` stays.
    void DropFirstWhileTooLarge(const std::string& key);

    CardStore& store_;
    std::mutex mutex_;
    // Lists are never removed, so one that was found stays found.
    std::set<std::string> lists_;
    std::map<std::string, std::shared_ptr<Entry>> entries_;
    std::size_t bytes_ = 0;
};

}  // namespace glissade::cards
