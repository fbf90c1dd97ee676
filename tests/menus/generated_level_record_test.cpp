/*
 * Checks how wins on daily levels and in the endless climb are recorded, using an in-memory
 * preference store, and how a daily result is worded for sharing. BookDailyWin returns the coins
 * it paid, and StoredDailyResult, DailyRun and Wallet read back what it left in the store. A Climb
 * is a plain value that AfterWin and AfterFall turn into the next one; BookClimbWin and
 * ResumeClimb tie it to the store.
 */
#include <gtest/gtest.h>

#include "common/calendar_date.h"
#include "common/pref_keys.h"
#include "menus/daily_record.h"
#include "menus/endless_climb.h"
#include "menus/generated_level_wins.h"
#include "menus/share_daily_result.h"
#include "platform/prefs/memory_preference_store.h"

namespace glissade {
namespace {

using std::chrono::year_month_day;

// Counts from 1 March 2027 and takes negative numbers as well: Day(-30) is 30 January.
year_month_day Day(int n) {
    return DaysAfter(*ParseDate("2027-03-01"), n);
}

int Wallet(const engine::PreferenceStore& prefs) {
    return prefs.GetInt(prefkeys::kCoinWallet, 0);
}

TEST(DailyWins, TheRunCountsDaysInARowAndAMissedDayEndsIt) {
    engine::MemoryPreferenceStore prefs;
    struct Step {
        int day;
        bool wins;
        // The run as asked on that same day, after its win if there is one. Day 2 still gives 2
        // because the last win is one day back; on day 3 it is two days back and the run is 0.
        int runAfter;
    };
    // Days 0 and 1 won, day 2 missed (the run still stands on it), day 3 not won either, so
    // on day 4 the run is gone until that day's win.
    const Step steps[] = {{0, true, 1},  {1, true, 2}, {2, false, 2}, {3, false, 0},
                          {4, false, 0}, {4, true, 1}, {5, true, 2}};
    for (const Step& step : steps) {
        // The numbers are the swipes used and the par, here 12 against 10. Day 4 is asked twice,
        // before and after its win, to show a new run starting at 1.
        if (step.wins) BookDailyWin(prefs, {Day(step.day), true, 12, 10});
        EXPECT_EQ(DailyRun(prefs, Day(step.day)), step.runAfter) << "day " << step.day;
    }
}

TEST(DailyWins, PayFiveCoinsOncePerDateAndKeepTheBestResult) {
    engine::MemoryPreferenceStore prefs;
    EXPECT_EQ(BookDailyWin(prefs, {Day(0), true, 14, 10}), kDailyWinCoins);
    // An improvement from 14 to 10 swipes on the same date pays nothing more, and the 20 that
    // follows must not replace the 10.
    EXPECT_EQ(BookDailyWin(prefs, {Day(0), true, 10, 10}), 0);
    EXPECT_EQ(BookDailyWin(prefs, {Day(0), true, 20, 10}), 0);
    EXPECT_EQ(Wallet(prefs), kDailyWinCoins);
    // 10 swipes at par 10 are worth three stars; further down, 13 at the same par are worth one.
    EXPECT_EQ(StoredDailyResult(prefs, Day(0)), (DailyResult{10, 3}));
    EXPECT_EQ(DailyRun(prefs, Day(0)), 1);

    EXPECT_EQ(BookDailyWin(prefs, {Day(1), true, 13, 10}), kDailyWinCoins);
    EXPECT_EQ(StoredDailyResult(prefs, Day(1)), (DailyResult{13, 1}));
    EXPECT_EQ(Wallet(prefs), 2 * kDailyWinCoins);
    EXPECT_EQ(StoredDailyResult(prefs, Day(2)), std::nullopt);
}

// A level opened at 23:59 UTC and won after midnight is still that day's: it pays, keeps its
// result under its own date and counts into the run, and the new day has a level of its own.
TEST(DailyWins, ALevelWonAfterMidnightCountsForTheDayItWasOpened) {
    engine::MemoryPreferenceStore prefs;
    using namespace std::chrono;
    const sys_days midnight{year{2027} / March / 2};
    // One minute either side of midnight gives 1 March for opened and 2 March for won.
    const year_month_day opened = UtcDate(midnight - minutes{1});
    const year_month_day won = UtcDate(midnight + minutes{1});
    ASSERT_NE(opened, won);

    EXPECT_EQ(BookDailyWin(prefs, {opened, true, 12, 10}), kDailyWinCoins);
    EXPECT_TRUE(StoredDailyResult(prefs, opened));
    EXPECT_FALSE(StoredDailyResult(prefs, won));
    // Asked on the new day the run is still 1, since the win was booked for the day before.
    // Booking the new day's own win then joins the two into 2.
    EXPECT_EQ(DailyRun(prefs, won), 1);
    EXPECT_EQ(BookDailyWin(prefs, {won, true, 12, 10}), kDailyWinCoins);
    EXPECT_EQ(DailyRun(prefs, won), 2);
}

// Past dates opened from links are kept but cannot be farmed: no coins, no run.
TEST(DailyWins, AnotherDatesLevelPaysNothingAndLeavesTheRunAlone) {
    engine::MemoryPreferenceStore prefs;
    EXPECT_EQ(BookDailyWin(prefs, {Day(-30), false, 12, 10}), 0);
    EXPECT_TRUE(StoredDailyResult(prefs, Day(-30)));
    EXPECT_EQ(DailyRun(prefs, Day(-30)), 0);
    EXPECT_EQ(Wallet(prefs), 0);
}

TEST(EndlessClimb, RisesATierEveryThreeWinsAndEasesAfterThreeFallsInARow) {
    Climb climb{.seed = 7};
    // The tier is read at heights 0, 3, 6, 9 and 12. Expert stands twice because the climb goes on
    // after the top tier is reached, up to height 15.
    for (Tier tier : {Tier::easy, Tier::medium, Tier::hard, Tier::expert, Tier::expert}) {
        EXPECT_EQ(TierOf(climb), tier) << climb.height;
        for (int win = 0; win < kWinsPerTier; ++win)
            climb = AfterWin(climb);
    }
    EXPECT_EQ(climb.height, 15);
    EXPECT_EQ(climb.best, 15);

    // Two falls then a win: the falls are forgotten.
    climb = AfterWin(AfterFall(AfterFall(climb)));
    EXPECT_EQ(climb.losses, 0);
    // Taken at height 16 with no falls counted. The first two falls keep the step, and the third
    // lowers the height by kWinsPerTier to 13, while best stays.
    const Climb before = climb;
    climb = AfterFall(AfterFall(climb));
    EXPECT_EQ(climb.step, before.step) << "the same level until the third fall";
    climb = AfterFall(climb);
    EXPECT_EQ(climb.height, before.height - kWinsPerTier);
    EXPECT_EQ(climb.best, before.best);
    EXPECT_NE(LevelSeedOf(climb), LevelSeedOf(before)) << "a new level after easing";

    // Easing from height 1 would give -2; the height stops at 0.
    Climb low{.seed = 7, .height = 1};
    for (int fall = 0; fall < kLossesBeforeEasing; ++fall)
        low = AfterFall(low);
    EXPECT_EQ(low.height, 0);
}

TEST(EndlessClimb, AWinPaysOneCoinAndIsStored) {
    engine::MemoryPreferenceStore prefs;
    const Climb climb = ResumeClimb(prefs);
    EXPECT_EQ(LoadClimb(prefs, 0), climb) << "a new climb is stored at once";
    const Climb after = BookClimbWin(prefs, climb);
    EXPECT_EQ(Wallet(prefs), kClimbWinCoins);
    // Resuming must return the climb stored by the win, not start a new one.
    EXPECT_EQ(ResumeClimb(prefs), after);
    EXPECT_EQ(after.height, 1);
    EXPECT_EQ(after.step, 1);
}

TEST(DailyShare, TellsTheDateSwipesParAndStarsWithALinkWhereThereIsAPage) {
    // The date is both in the text and behind "#daily=" in the link. 12 swipes at par 10 show as
    // two filled stars and one empty.
    EXPECT_EQ(DailyShareText(Day(0), 12, 10, "https://example.org/"),
              "Glissade daily 2027-03-01: 12 swipes, par 10 \u2605\u2605\u2606\n"
              "https://example.org/#daily=2027-03-01");
    EXPECT_EQ(DailyShareText(Day(0), 1, 1, ""),
              "Glissade daily 2027-03-01: 1 swipe, par 1 \u2605\u2605\u2605");
}

}  // namespace
}  // namespace glissade
