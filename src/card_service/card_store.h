#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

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
};

}  // namespace glissade::cards
