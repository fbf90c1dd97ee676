/*
 * Plays a random card of the list straight from the draw, with nothing prepared ahead. Start asks
 * for the list's size and reads the stored history. LoadRandom draws a position, and
 * RandomLevelAvailable either loads the scene or waits and draws again. totalAvailable stays 0
 * until the count's reply has come.
 */
#include "shared_levels/load_random_user_level.h"

#include "common/pref_keys.h"
#include "common/scene_ids.h"
#include "platform/core/log.h"
#include "platform/host/host.h"
#include "shared_levels/card_settings.h"
#include "shared_levels/level_history.h"

namespace glissade {

LoadRandomUserLevel::LoadRandomUserLevel() {
    if (const CardSettings* settings = ActiveCardSettings()) seedList = settings->playList;
}

void LoadRandomUserLevel::Start() {
    if (Trello) {
        TrelloFunctions::AmountUpdated.Subscribe(*this, &LoadRandomUserLevel::SetAmount);
        Trello->QueueCardAmount(seedList);
    }
    noRandom = LoadLevelHistory(buffer);
}

void LoadRandomUserLevel::SetAmount(int amount) {
    totalAvailable = amount;
}

void LoadRandomUserLevel::LoadRandom() {
    if (!Trello) return;
    const int position = engine::Random().Range(0, totalAvailable);
    engine::DebugLog("trying level: " + std::to_string(position));
    TrelloFunctions::CardUpdated.Subscribe(*this, &LoadRandomUserLevel::RandomLevelAvailable);
    Trello->QueueNumCard(seedList, position);
}

void LoadRandomUserLevel::RandomLevelAvailable(const TrelloCard& card) {
    if (IsRefusedLevel(noRandom, card.name)) {
        engine::DebugLog("we already played this level. retrying.....");
        StartTask(TryAgain());
        return;
    }
    backoff_.Reset();
    {
        // The inner block ends the batch, holding history and seed together, before the scene load
        // below.
        const engine::PreferenceBatch acceptance(engine::Prefs());
        PushLevelHistory(noRandom, card.name);
        SaveLevelHistory(noRandom);
        engine::Prefs().SetString(prefkeys::kRandomSeed, card.name);
    }
    engine::Scenes().Load(kRandomUserLevelScene);
}

engine::Task LoadRandomUserLevel::TryAgain() {
    // Each draw is independent, so a refused position may come up again; the growing wait spaces
    // such repeats.
    co_await engine::WaitForSeconds{backoff_.NextDelay()};
    LoadRandom();
}

}  // namespace glissade
