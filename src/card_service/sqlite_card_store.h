#pragma once

#include <sqlite3.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <mutex>

#include "card_service/card_store.h"

namespace glissade::cards {

// The cards in one SQLite file; every call holds the store's lock.
class SqliteCardStore final : public CardStore {
public:
    explicit SqliteCardStore(const std::filesystem::path& file);
    ~SqliteCardStore() override;
    SqliteCardStore(const SqliteCardStore&) = delete;
    SqliteCardStore& operator=(const SqliteCardStore&) = delete;

    std::string EnsureList(const std::string& role) override;
    std::optional<std::string> ListId(const std::string& role) override;
    bool HasList(const std::string& listId) override;
    StoredCard Create(const NewCard& card) override;
    std::vector<StoredCard> OpenCards(const std::string& listId) override;
    std::vector<StoredCard> OpenCardsPage(const std::string& listId, const CardPage& page) override;
    std::optional<StoredCard> SetClosed(const std::string& cardId, bool closed) override;
    std::optional<StoredCard> Move(const std::string& cardId, const std::string& from,
                                   const std::string& to) override;
    std::vector<Attachment> Attachments(const std::string& cardId) override;
    std::optional<StoredCard> Card(const std::string& cardId) override;
    // Covers every connection to the file: this store's own commits at once, other
    // connections' within a millisecond, so that many reads share one look at the file.
    long long DataVersion() override;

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
    long long fileVersion_ = -1;
    std::atomic<long long> changes_ = 0;
    std::atomic<std::chrono::steady_clock::rep> nextFileCheck_ = 0;
};

}  // namespace glissade::cards
