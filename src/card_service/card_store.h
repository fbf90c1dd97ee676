#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "card_service/store_errors.h"
#include "card_service/upload_passes.h"
#include "card_service/write_limiter.h"

namespace glissade::cards {

struct StoredCard {
    std::string id;
    std::string name;
    std::string desc;
    std::string idList;
    bool closed = false;
    double pos = 0;
    // When the card was made, seconds since 1970 (UTC); 0 for cards made before this was kept.
    std::int64_t created = 0;
};

struct Attachment {
    std::string fileName;
    std::string mimeType;
    std::string bytes;
};

struct NewCard {
    std::string listId;
    std::string name;
    std::string desc;
    bool onTop = false;
    std::vector<Attachment> attachments;
};

// Which open cards of a list one read returns, by creation (card identifiers sort by it):
// the newest `limit` with an identifier below `before` and above `since`, where those are
// set; with only `since` set, the oldest `limit` above it, so a reader can page either way.
struct CardPage {
    std::string before;
    std::string since;
    int limit = 1000;
};

// The SQL of a page's query after `select` (the columns of a card, "FROM cards "), for both
// stores: parameters $1 the list, $2 `before`, $3 `since` (each '' when unset), $4 the limit.
std::string CardPageSql(const std::string& select, const CardPage& page);

// A card identifier as the hosted peer makes them, so that identifiers sort by creation and a
// paging cursor means the same on both: the second it was made (8 hexadecimal digits), then
// 16 random ones.
std::string NewCardId(std::int64_t now);

// The card a store makes of a new one: a fresh identifier, made now, at that position.
StoredCard FreshCard(const NewCard& card, double pos);

// The cards, their lists and attachments, kept in SQLite on one machine or in PostgreSQL for
// several service instances. Safe to share between the service's threads.
class CardStore {
public:
    virtual ~CardStore() = default;

    // The identifier of the list with this role ("upload", "play"), made on first use.
    virtual std::string EnsureList(const std::string& role) = 0;
    virtual std::optional<std::string> ListId(const std::string& role) = 0;
    virtual bool HasList(const std::string& listId) = 0;

    virtual StoredCard Create(const NewCard& card) = 0;
    // Open cards of the list, top first.
    virtual std::vector<StoredCard> OpenCards(const std::string& listId) = 0;
    // One page of them, newest first.
    virtual std::vector<StoredCard> OpenCardsPage(const std::string& listId,
                                                  const CardPage& page) = 0;
    virtual std::optional<StoredCard> SetClosed(const std::string& cardId, bool closed) = 0;
    // Moves an open card to the top of another list; nothing when it is not in `from`.
    virtual std::optional<StoredCard> Move(const std::string& cardId, const std::string& from,
                                           const std::string& to) = 0;
    virtual std::vector<Attachment> Attachments(const std::string& cardId) = 0;
    // The card, open or archived, in whatever list it is.
    virtual std::optional<StoredCard> Card(const std::string& cardId) = 0;
    // Changes whenever cards change, through this store or anything else writing the same
    // data: another process, another service instance.
    virtual long long DataVersion() = 0;
    // False while the store cannot tell whether the cards changed elsewhere (its database is
    // away): a reply made earlier may be out of date.
    virtual bool Current() { return true; }

    // Upload passes and write counts, kept where every service on the same data sees them.
    virtual std::unique_ptr<UploadPassBook> OpenPasses();
    // `scope` tells apart the counters that share the store ("address", "key").
    virtual std::unique_ptr<WriteCounter> OpenWriteCounts(const std::string& scope, WriteRate rate);
};

}  // namespace glissade::cards
