/*
 * Fetches a card ahead of the click that plays it. Start asks for the count, its reply triggers
 * the draw, and the card's reply fills cachedCard, from which LoadNextRandomLevel takes the code.
 * A blank reply starts no new draw.
 */
#include "shared_levels/pre_cache_rnd_level.h"

#include "common/pref_keys.h"
#include "common/scene_ids.h"
#include "platform/host/host.h"
#include "shared_levels/card_settings.h"

namespace glissade {

PreCacheRndLevel::PreCacheRndLevel() {
    if (const CardSettings* settings = ActiveCardSettings()) seedList = settings->playList;
}

void PreCacheRndLevel::Start() {
    if (!Trello) return;
    TrelloFunctions::AmountUpdated.Subscribe(*this, &PreCacheRndLevel::SetAmount);
    Trello->QueueCardAmount(seedList);
}

void PreCacheRndLevel::SetAmount(int amount) {
    totalAvailable = amount;
    LoadRandom();
}

void PreCacheRndLevel::LoadRandom() {
    if (!Trello) return;
    const int position = engine::Random().Range(0, totalAvailable);
    TrelloFunctions::CardUpdated.Subscribe(*this, &PreCacheRndLevel::RandomLevelAvailable);
    Trello->QueueNumCard(seedList, position);
}

// A blank card is all a failed read gives; it must not replace a card that came through.
void PreCacheRndLevel::RandomLevelAvailable(const TrelloCard& card) {
    if (!card.name.empty()) cachedCard = card;
}

void PreCacheRndLevel::LoadNextRandomLevel() {
    if (!cachedCard) return;
    // The scene decodes the code stored here, so it has to be written before the load.
    engine::Prefs().SetString(prefkeys::kRandomSeed, cachedCard->name);
    engine::Scenes().Load(kRandomUserLevelScene);
}

}  // namespace glissade
