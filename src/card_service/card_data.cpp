/*
 * Names the service's files under a data directory and gets its two card lists ready. Sample
 * levels are added by themselves only when the play list did not exist before, so a list that was
 * emptied later is not refilled at the next start.
 */
#include "card_service/card_data.h"

#include <algorithm>

#include "card_service/sample_levels.h"

namespace glissade::cards {

std::filesystem::path CardStoreFile(const std::filesystem::path& dataDir) {
    return dataDir / "cards.sqlite3";
}

std::filesystem::path CredentialsFile(const std::filesystem::path& dataDir) {
    return dataDir / "cards-credentials.json";
}

CardLists PrepareLists(CardStore& store) {
    // This must be asked before EnsureList creates the list, or it would never count as new.
    const bool freshPlayList = !store.ListId("play");
    CardLists lists{store.EnsureList("upload"), store.EnsureList("play")};
    if (freshPlayList) SeedPlayList(store, lists.play);
    return lists;
}

void SeedPlayList(CardStore& store, const std::string& playList) {
    const auto present = store.OpenCards(playList);
    for (const auto& level : SampleLevels()) {
        // A card is matched by its name, which holds the level code. Only open cards are compared,
        // so a sample whose card is no longer open is added again.
        const bool listed = std::ranges::any_of(
            present, [&](const StoredCard& card) { return card.name == level.code; });
        if (!listed) store.Create({playList, level.code, level.solution, true, {}});
    }
}

}  // namespace glissade::cards
