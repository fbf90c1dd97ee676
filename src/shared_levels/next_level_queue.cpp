#include "shared_levels/next_level_queue.h"

#include "common/pref_keys.h"
#include "common/scene_ids.h"
#include "platform/core/host.h"
#include "platform/core/log.h"
#include "shared_levels/card_settings.h"
#include "shared_levels/level_history.h"

namespace glissade {

NextLevelQueue::NextLevelQueue() {
    if (const CardSettings* settings = ActiveCardSettings()) seedList = settings->playList;
}

void NextLevelQueue::Start() {
    if (instance.get()) {
        engine::Destroy(gameObject());
        return;
    }
    instance = engine::Ref<NextLevelQueue>(this);
    engine::DontDestroyOnLoad(gameObject());
    InitiateNoRandomPrefs();
    engine::Scenes().sceneLoaded.Subscribe(*this, &NextLevelQueue::PrepareNextRandomLevel);
    if (!engine::Prefs().HasKey(prefkeys::kNextLevel))
        PrepareNextRandomLevel(engine::Scenes().activeIndex());
}

void NextLevelQueue::StartNextRandomLevel() {
    const std::string next = engine::Prefs().GetString(prefkeys::kNextLevel);
    if (next.empty()) {
        TryRandom();
        return;
    }
    engine::Prefs().SetString(prefkeys::kRandomSeed, next);
    engine::Scenes().Load(kRandomUserLevelScene);
}

void NextLevelQueue::PrepareNextRandomLevel(int /*scene*/) {
    if (!Trello) return;
    TrelloFunctions::AmountUpdated.Subscribe(*this, &NextLevelQueue::SetAmount);
    Trello->QueueCardAmount(seedList);
}

void NextLevelQueue::SetAmount(int amount) {
    totalAvailable = amount;
    TryRandom();
}

void NextLevelQueue::TryRandom() {
    if (!Trello) return;
    const int position = engine::Random().Range(0, totalAvailable);
    engine::DebugLog("trying level: " + std::to_string(position) + " of " +
                     std::to_string(totalAvailable) + " total levels");
    TrelloFunctions::CardUpdated.Subscribe(*this, &NextLevelQueue::RandomLevelAvailable);
    Trello->QueueNumCard(seedList, position);
}

void NextLevelQueue::RandomLevelAvailable(const TrelloCard& card) {
    if (IsRefusedLevel(noRandom, card.name)) {
        engine::DebugLog("we already played this level. retrying.....");
        StartTask(TryAgain());
        return;
    }
    backoff_.Reset();
    PushNoRandom(card.name);
    engine::Prefs().SetString(prefkeys::kNextLevel, card.name);
}

engine::Task NextLevelQueue::TryAgain() {
    co_await engine::WaitForSeconds{backoff_.NextDelay()};
    TryRandom();
}

void NextLevelQueue::InitiateNoRandomPrefs() {
    noRandom = LoadLevelHistory(buffer);
}

void NextLevelQueue::PushNoRandom(const std::string& code) {
    PushLevelHistory(noRandom, code);
    SaveNoRandomPrefs();
}

void NextLevelQueue::SaveNoRandomPrefs() {
    SaveLevelHistory(noRandom);
}

}  // namespace glissade
