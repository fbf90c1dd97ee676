#pragma once

#include "card_service/postgres_connections.h"
#include "card_service/upload_passes.h"

namespace glissade::cards {

// The upload passes in the card database, so that any instance accepts a pass another one
// handed out. As in memory, only the key and the hash of the token are kept; the database's
// clock decides when a pass ends, so instances agree on it.
class PostgresPassBook final : public UploadPassBook {
public:
    explicit PostgresPassBook(PostgresConnections& connections) : connections_(connections) {}

    UploadPass Mint() override;
    bool Accepts(const std::string& key, const std::string& token) const override;
    bool Revoke(const std::string& key) override;

private:
    PostgresConnections& connections_;
};

}  // namespace glissade::cards
