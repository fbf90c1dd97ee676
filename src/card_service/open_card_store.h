#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "card_service/card_store.h"

namespace glissade::cards {

// The store a service or a command works on: the PostgreSQL database named by `database`
// ("postgresql://…" or "postgres://…"), or, when it is empty, the SQLite file of the data
// directory. Throws for any other kind of name.
std::unique_ptr<CardStore> OpenCardStore(const std::filesystem::path& dataDir,
                                         const std::string& database);

}  // namespace glissade::cards
