/*
 * Runs a generated level's scene from waiting for the level to booking its outcome. Until ready is
 * set, Update polls the level maker and reloads the scene once the level exists; after that it
 * watches the goal for a win. A win and a fall share booked_, so one play books at most one of
 * them. In the climb, either outcome also leads to a request for the level that comes next.
 */
#include "menus/generated_level_play.h"

#include <string>

#include "common/calendar_date.h"
#include "menus/daily_record.h"
#include "menus/generated_level_wins.h"
#include "menus/level_maker.h"
#include "menus/share_daily_result.h"
#include "menus/swipe_history.h"
#include "platform/host/host.h"
#include "play/game_manager.h"
#include "play/goal.h"
#include "play/out_of_bounds.h"

namespace glissade {

namespace {

bool GoalBookedWin() {
    const auto* gm = engine::FindObjectOfType<GameManager>();
    if (!gm || !gm->goal) return false;
    const auto* goal = gm->goal->GetComponent<Goal>();
    return goal && goal->currentlyEnding;
}

}  // namespace

DailyChoice GeneratedLevelPlay::DailyToPlay() {
    if (const std::optional<DailyChoice>& chosen = dailyChoice.get()) return *chosen;
    return {UtcDate(std::chrono::system_clock::now()), true};
}

void GeneratedLevelPlay::Start() {
    // Does nothing if the maker still has this level or is making it; otherwise the wait in
    // AwaitLevel would have no job to end it.
    LevelMaker::Get().Request(seed, tier);
    if (mode == Mode::endless)
        OutOfBounds::cubeFell.Subscribe(*this, &GeneratedLevelPlay::CountFall);
}

void GeneratedLevelPlay::Update() {
    if (!ready) {
        AwaitLevel();
        return;
    }
    // The goal's flag may stay up for several frames; booked_ keeps the win from being paid again.
    if (!booked_ && GoalBookedWin()) BookWin();
}

void GeneratedLevelPlay::AwaitLevel() {
    const LevelMaker& maker = LevelMaker::Get();
    if (maker.Find(seed, tier)) {
        engine::Scenes().Load(engine::Scenes().activeIndex());
    } else if (maker.Finished(seed, tier) && status) {
        status->text = "No level could be made. Try again later.";
    }
}

void GeneratedLevelPlay::BookWin() {
    booked_ = true;
    const int swipes = history ? history->swipes() : 0;
    engine::PreferenceStore& prefs = engine::Prefs();
    int coins = 0;
    if (mode == Mode::daily) {
        coins = BookDailyWin(prefs, {daily.date, daily.today, swipes, par});
        // The run is counted to the present date, which differs from daily.date for an older level
        // or a play that passed midnight UTC.
        const auto today = UtcDate(std::chrono::system_clock::now());
        if (record) record->text = RunText(DailyRun(prefs, today));
        if (share) {
            share->date = daily.date;
            share->swipes = swipes;
            share->par = par;
        }
    } else {
        const Climb next = BookClimbWin(prefs, climb);
        coins = kClimbWinCoins;
        if (record) {
            record->text = "Height " + std::to_string(next.height) + "  \u00b7  best " +
                           std::to_string(next.best);
        }
        // Asked for while the victory panel shows, to give the maker a head start.
        LevelMaker::Get().Request(LevelSeedOf(next), TierOf(next));
    }
    if (coinsWon) coinsWon->text = "+" + std::to_string(coins);
    if (screenRecord && record) screenRecord->text = record->text;
}

// Once per play: the scene starts again after a fall.
void GeneratedLevelPlay::CountFall() {
    if (booked_ || !ready) return;
    booked_ = true;
    // Starts from the stored climb, with this scene's seed as the fallback. Before the third fall
    // the step and height are unchanged, so the request below names the same level again.
    const Climb after = AfterFall(LoadClimb(engine::Prefs(), climb.seed));
    SaveClimb(engine::Prefs(), after);
    LevelMaker::Get().Request(LevelSeedOf(after), TierOf(after));
}

}  // namespace glissade
