/*
 * Records a click in the streak and reset counters, restarts the skip timer and then tries to
 * start a level through StartLevel. The counters live in the preferences, so they carry over from
 * scene to scene.
 */
#include "shared_levels/next_random_level.h"

#include "common/game_enums.h"
#include "platform/host/host.h"
#include "shared_levels/card_service_reach.h"
#include "shared_levels/next_level_queue.h"
#include "shared_levels/skip_button_holder.h"

namespace glissade {

namespace {

int Read(GameEnums::Prefs pref) {
    return engine::Prefs().GetInt(PrefKey(pref));
}

void Write(GameEnums::Prefs pref, int value) {
    engine::Prefs().SetInt(PrefKey(pref), value);
}

}  // namespace

void NextRandomLevel::ClickFromMenu() {
    const engine::PreferenceBatch counters(engine::Prefs());
    Write(GameEnums::Prefs::CurrentResets, 0);
    Write(GameEnums::Prefs::CurrentStreak, 0);
    // The record outlives sessions, so zero is written only where no record exists yet.
    if (!engine::Prefs().HasKey(PrefKey(GameEnums::Prefs::HighestStreak))) {
        Write(GameEnums::Prefs::HighestStreak, 0);
    }
    SkipButtonHolder::ResetTime();
    StartLevel();
}

void NextRandomLevel::Click() {
    const engine::PreferenceBatch counters(engine::Prefs());
    const int streak = Read(GameEnums::Prefs::CurrentStreak) + 1;
    Write(GameEnums::Prefs::CurrentStreak, streak);
    // With a record of 4, a streak of 5 raises it to 5; with a record of 7 it stays.
    if (Read(GameEnums::Prefs::HighestStreak) < streak) {
        Write(GameEnums::Prefs::HighestStreak, streak);
    }
    SkipButtonHolder::ResetTime();
    StartLevel();
}

void NextRandomLevel::ClickFromSkip() {
    Write(GameEnums::Prefs::CurrentResets, Read(GameEnums::Prefs::CurrentResets) + 1);
    SkipButtonHolder::ResetTime();
    StartLevel();
}

void NextRandomLevel::StartLevel() {
    // Without an offline object the click goes on to the queue, which can still start a level it
    // has stored.
    if (!cardServiceReachable.get() && offline) {
        offline->SetActive(true);
        return;
    }
    NextLevelQueue* queue = NextLevelQueue::instance.get().get();
    const bool started = queue && queue->StartNextRandomLevel();
    if (!started && notReady) notReady->SetActive(true);
}

}  // namespace glissade
