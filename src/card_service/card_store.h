#pragma once

#include <sqlite3.h>

#include <cstdint>
#include <filesystem>
#include <mutex>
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

// The cards, their lists and attachments in one SQLite file. Safe to share between the
// service's threads: every call holds the store's lock.
class CardStore {
public:
    explicit CardStore(const std::filesystem::path& file);
    ~CardStore();
    CardStore(const CardStore&) = delete;
    CardStore& operator=(const CardStore&) = delete;

    // The identifier of the list with this role ("upload", "play"), made on first use.
    std::string EnsureList(const std::string& role);
    std::optional<std::string> ListId(const std::string& role);
    bool HasList(const std::string& listId);

    StoredCard Create(const NewCard& card);
    // Open cards of the list, top first.
    std::vector<StoredCard> OpenCards(const std::string& listId);
    std::optional<StoredCard> SetClosed(const std::string& cardId, bool closed);
    // Moves an open card to the top of another list; nothing when it is not in `from`.
    std::optional<StoredCard> Move(const std::string& cardId, const std::string& from,
                                   const std::string& to);
    std::vector<Attachment> Attachments(const std::string& cardId);
    // The card, open or archived, in whatever list it is.
    std::optional<StoredCard> Card(const std::string& cardId);
    // Changes whenever cards change, through this store or any other connection to the file.
    long long DataVersion();

private:
    std::optional<StoredCard> Find(const std::string& cardId);
    double TopPosition(const std::string& listId, bool top);
    void Execute(const char* sql);

    std::mutex mutex_;
    sqlite3* db_ = nullptr;
    // A second connection sees every commit of the first as another connection's, so its
    // data version covers all changes; it has its own lock so reads never wait for writes.
    std::mutex versionMutex_;
    sqlite3* versionDb_ = nullptr;
};

}  // namespace glissade::cards
