#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "card_service/card_store.h"

namespace glissade::cards::testing {

enum class StoreKind { sqlite, postgres };

// A fresh store for one test: SQLite in the test's data directory, or a database of its own
// on the PostgreSQL server that GLISSADE_TEST_POSTGRES names ("postgresql://user@/postgres?
// host=/socket/dir", as scripts/test-cards-postgres sets it), dropped afterwards.
class TestCardStore {
public:
    TestCardStore(StoreKind kind, const std::filesystem::path& dataDir);
    ~TestCardStore();
    TestCardStore(const TestCardStore&) = delete;
    TestCardStore& operator=(const TestCardStore&) = delete;

    // False for PostgreSQL when no server is named: the test skips.
    bool available() const { return store_ != nullptr; }
    CardStore& store() { return *store_; }
    // Another instance on the same data, as a second service would open it.
    std::unique_ptr<CardStore> OpenAnother() const;
    // What --database takes for this store; empty for SQLite.
    const std::string& database() const { return database_; }

private:
    std::filesystem::path dataDir_;
    std::string server_;
    std::string name_;
    std::string database_;
    std::unique_ptr<CardStore> store_;
};

std::string StoreKindName(StoreKind kind);

}  // namespace glissade::cards::testing
