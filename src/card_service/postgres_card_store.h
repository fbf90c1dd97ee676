#pragma once

#include <atomic>
#include <string>
#include <thread>

#include "card_service/card_store.h"
#include "card_service/postgres_connections.h"

namespace glissade::cards {

// The cards in a PostgreSQL database, with the same tables as the SQLite store, so that several
// service instances can share them, with their upload passes and write counts. Every instance
// listens for the change notice that each write sends with its commit, so a card written
// through one is read through the others at once. Values only ever travel as query parameters.
// A database that restarts or goes away for a while is reached again by itself; meanwhile
// calls throw StoreUnavailable within a few seconds.
class PostgresCardStore final : public CardStore {
public:
    // A libpq connection string or URI ("postgresql://user@host/db"); throws when the database
    // cannot be reached, with libpq's reason (which never holds the password).
    explicit PostgresCardStore(const std::string& connection);
    ~PostgresCardStore() override;
    PostgresCardStore(const PostgresCardStore&) = delete;
    PostgresCardStore& operator=(const PostgresCardStore&) = delete;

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
    long long DataVersion() override { return version_.load(); }
    bool Current() override { return listening_.load(); }
    std::unique_ptr<UploadPassBook> OpenPasses() override;
    std::unique_ptr<WriteCounter> OpenWriteCounts(const std::string& scope,
                                                  WriteRate rate) override;

private:
    // Runs the writes in one transaction that also tells every listener, then counts the
    // change here at once.
    template <typename Writes>
    auto Write(Writes writes);
    void Listen();
    void ListenOn(pg_conn* listening);

    std::string connection_;
    PostgresConnections connections_;
    std::atomic<long long> version_{0};
    std::atomic<bool> listening_{false};
    std::atomic<bool> stopping_{false};
    std::thread listener_;
};

}  // namespace glissade::cards
