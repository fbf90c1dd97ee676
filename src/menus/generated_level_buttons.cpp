/*
 * Requests today's level and the climb's current one from the level maker as the menu starts, and
 * loads the chosen mode's scene on a press.
 */
#include "menus/generated_level_buttons.h"

#include "common/calendar_date.h"
#include "common/scene_ids.h"
#include "menus/endless_climb.h"
#include "menus/generated_level_play.h"
#include "menus/level_maker.h"
#include "platform/host/host.h"
#include "play/generator/daily_level.h"

namespace glissade {

namespace {

std::chrono::year_month_day Today() {
    return UtcDate(std::chrono::system_clock::now());
}

}  // namespace

void GeneratedLevelButtons::Start() {
    LevelMaker& maker = LevelMaker::Get();
    maker.Request(DailySeed(Today()), kDailyTier);
    const Climb climb = ResumeClimb(engine::Prefs());
    maker.Request(LevelSeedOf(climb), TierOf(climb));
}

void GeneratedLevelButtons::PlayDaily() {
    // Set before the load so that DailyToPlay returns it. The date is read afresh, since midnight
    // UTC may have passed since Start.
    GeneratedLevelPlay::dailyChoice = DailyChoice{Today(), true};
    engine::Scenes().Load(kDailyLevel.index);
}

void GeneratedLevelButtons::PlayEndless() {
    engine::Scenes().Load(kEndlessLevel.index);
}

}  // namespace glissade
