#include "test_card_store.h"

#include <libpq-fe.h>

#include <cstdio>
#include <cstdlib>
#include <stdexcept>

#include "card_service/open_card_store.h"
#include "card_service/random_id.h"

namespace glissade::cards::testing {

namespace {

// Runs one statement on the server's own database ("CREATE DATABASE" takes no parameters;
// the names are made here, never taken from outside).
void OnServer(const std::string& server, const std::string& sql) {
    PGconn* db = PQconnectdb(server.c_str());
    PGresult* result = PQexec(db, sql.c_str());
    const bool ok = PQresultStatus(result) == PGRES_COMMAND_OK;
    const std::string why = PQerrorMessage(db);
    PQclear(result);
    PQfinish(db);
    if (!ok) throw std::runtime_error(sql + ": " + why);
}

// The server's address with another database in place of its own.
std::string WithDatabase(const std::string& server, const std::string& name) {
    const auto query = server.find('?');
    const std::string address = server.substr(0, query);
    const std::string rest = query == std::string::npos ? "" : server.substr(query);
    return address.substr(0, address.rfind('/') + 1) + name + rest;
}

}  // namespace

std::string StoreKindName(StoreKind kind) {
    return kind == StoreKind::sqlite ? "SQLite" : "PostgreSQL";
}

TestCardStore::TestCardStore(StoreKind kind, const std::filesystem::path& dataDir)
    : dataDir_(dataDir) {
    if (kind == StoreKind::sqlite) {
        store_ = OpenCardStore(dataDir_, "");
        return;
    }
    const char* server = std::getenv("GLISSADE_TEST_POSTGRES");
    if (!server || !*server) return;
    server_ = server;
    name_ = "cards_test_" + RandomHex(16);
    OnServer(server_, "CREATE DATABASE " + name_);
    database_ = WithDatabase(server_, name_);
    store_ = OpenCardStore(dataDir_, database_);
}

TestCardStore::~TestCardStore() {
    store_.reset();
    if (name_.empty()) return;
    // A destructor must not throw; a database that cannot be dropped goes with the cluster.
    try {
        OnServer(server_, "DROP DATABASE " + name_ + " WITH (FORCE)");
    } catch (const std::exception& error) {
        std::fprintf(stderr, "test card store: %s\n", error.what());
    }
}

std::unique_ptr<CardStore> TestCardStore::OpenAnother() const {
    return OpenCardStore(dataDir_, database_);
}

}  // namespace glissade::cards::testing
