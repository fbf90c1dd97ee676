/*
 * Draws a shared level ahead of time and stores its code in the preferences, where the play button
 * finds it. A draw runs as a chain of replies: DrawPage asks for a page, SetAmount takes its card
 * count, TryRandom asks for one position, and RandomLevelAvailable accepts the card or starts a
 * delayed retry. The awaiting_ state marks the reply that is due, and a reply that comes in
 * another state is dropped. Start must run first, since it loads the history and subscribes to
 * scene loads.
 */
#include "shared_levels/next_level_queue.h"

#include <algorithm>

#include "common/pref_keys.h"
#include "common/scene_ids.h"
#include "platform/core/log.h"
#include "platform/host/host.h"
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
    // A level kept from an earlier run is ready to play, so no draw is needed until the next scene
    // load.
    if (!engine::Prefs().HasKey(prefkeys::kNextLevel))
        PrepareNextRandomLevel(engine::Scenes().activeIndex());
}

bool NextLevelQueue::StartNextRandomLevel() {
    // The stored code is not removed when it is played; it stays until Accept overwrites it, so
    // the same level can start again if no new one arrives.
    const std::string next = engine::Prefs().GetString(prefkeys::kNextLevel);
    if (next.empty()) {
        if (Trello && !Preparing()) DrawPage();
        return false;
    }
    engine::Prefs().SetString(prefkeys::kRandomSeed, next);
    engine::Scenes().Load(kRandomUserLevelScene);
    return true;
}

bool NextLevelQueue::Preparing() const {
    // A retry is only a timer with no read in flight, so it has to be tested before the read
    // count.
    if (awaiting_ == Awaiting::retry) return true;
    return awaiting_ != Awaiting::nothing && Trello && Trello->ReadsInFlight() > 0;
}

void NextLevelQueue::PrepareNextRandomLevel(int /*scene*/) {
    if (!Trello || Preparing()) return;
    DrawPage();
}

void NextLevelQueue::DrawPage() {
    awaiting_ = Awaiting::count;
    TrelloFunctions::AmountUpdated.Subscribe(*this, &NextLevelQueue::SetAmount);
    Trello->QueueRandomPage(seedList);
}

void NextLevelQueue::SetAmount(int amount) {
    // A subscription left by a request that never answered the queue.
    if (awaiting_ != Awaiting::count) return;
    totalAvailable = amount;
    TryRandom();
}

void NextLevelQueue::TryRandom() {
    if (!Trello) {
        awaiting_ = Awaiting::nothing;
        return;
    }
    drawnPosition_ = deck_.Deal(totalAvailable);
    engine::DebugLog("trying level: " + std::to_string(drawnPosition_) + " of " +
                     std::to_string(totalAvailable) + " total levels");
    awaiting_ = Awaiting::card;
    TrelloFunctions::CardUpdated.Subscribe(*this, &NextLevelQueue::RandomLevelAvailable);
    Trello->QueuePageCard(seedList, drawnPosition_);
}

void NextLevelQueue::RandomLevelAvailable(const TrelloCard& card) {
    if (awaiting_ != Awaiting::card) return;
    // A blank title skips this branch and ends in a plain retry, so failed replies never count as
    // refused positions.
    if (!card.name.empty() && InLevelHistory(noRandom, card.name)) {
        engine::DebugLog("we already played this level. retrying.....");
        if (const auto longestAgo = RefuseFromHistory(card.name)) {
            engine::DebugLog(
                "every level of the list was played lately; taking the one played "
                "longest ago");
            Accept(*longestAgo);
            return;
        }
    } else if (!IsRefusedLevel(noRandom, card.name)) {
        Accept(card.name);
        return;
    }
    awaiting_ = Awaiting::retry;
    StartTask(TryAgain());
}

std::optional<std::string> NextLevelQueue::RefuseFromHistory(const std::string& code) {
    // A code may stand in the history more than once; its last acceptance counts.
    const auto lastAccepted = [this](const std::string& c) {
        // The search runs from the newest entry back, so a greater iterator means an older
        // acceptance. With the history A, B, A, C, the code A is found at step 1 and B at step 2,
        // so B is the one played longest ago.
        return std::ranges::find(noRandom.rbegin(), noRandom.rend(), c);
    };
    if (longestAgo_.empty() || lastAccepted(code) > lastAccepted(longestAgo_)) longestAgo_ = code;
    if (!deck_.Refuse(drawnPosition_)) return std::nullopt;
    return longestAgo_;
}

void NextLevelQueue::Accept(const std::string& code) {
    awaiting_ = Awaiting::nothing;
    backoff_.Reset();
    deck_.ClearRefusals();
    longestAgo_.clear();
    const engine::PreferenceBatch acceptance(engine::Prefs());
    PushNoRandom(code);
    engine::Prefs().SetString(prefkeys::kNextLevel, code);
}

// A retry draws a new page: the last may hold only refused cards, or none at all.
engine::Task NextLevelQueue::TryAgain() {
    // The state stays at retry during the wait, which keeps a scene load from starting a second
    // draw.
    co_await engine::WaitForSeconds{backoff_.NextDelay()};
    if (Trello) {
        DrawPage();
    } else {
        // Left at retry, Preparing would stay true and block later draws.
        awaiting_ = Awaiting::nothing;
    }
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
