#pragma once

#include <filesystem>
#include <string>

#include "card_service/card_store.h"
#include "card_service/service_credentials.h"

namespace glissade::cards {

// Where a data directory keeps the service's cards and credentials.
std::filesystem::path CardStoreFile(const std::filesystem::path& dataDir);
std::filesystem::path CredentialsFile(const std::filesystem::path& dataDir);

struct CardLists {
    std::string upload;
    std::string play;
};

// Makes sure the data directory has its upload and play lists; a play list made here is
// seeded with the sample levels, so a fresh machine has levels to draw.
CardLists PrepareLists(CardStore& store);

// Puts every sample level that is not an open card of the play list on top of it.
void SeedPlayList(CardStore& store, const std::string& playList);

}  // namespace glissade::cards
