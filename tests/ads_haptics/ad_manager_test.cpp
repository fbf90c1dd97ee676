/*
 * Checks when finished games bring up an interstitial, what the play statistics add up to, and
 * that scene loads leave a single AdManager. The pacing and statistics tests move a headless clock
 * to a chosen time, call CheckForAd and compare the recorded ads, the counters or the stored
 * preferences. An ad needs both six games and 240 seconds, counted from the last ad or from the
 * start of the run. The last test loads two scenes in turn, each of which creates its own
 * AdManager.
 */
#include "ads_haptics/ad_manager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/log.h"
#include "platform/host/headless_driver.h"
#include "platform/host/host.h"
#include "platform/services/recording_services.h"

namespace glissade {
namespace {

// A fresh run with a recording ad service; games are finished at exact clock times.
class AdPacingTest : public ::testing::Test {
protected:
    // Advances the clock to the given time and counts a finished game there.
    void FinishGameAt(float time) {
        // Frame takes a step and not a time: going from 30 to 45 passes 15. Times within a test
        // must therefore not go backwards.
        driver_.Frame(time - engine::Time().time());
        AdManager::CheckForAd();
    }

    engine::RecordingAdService ads_;
    engine::Host host_;
    // Built from host_, so it has to stay declared after it.
    engine::HeadlessDriver driver_{host_};
    engine::LogCapture log_;
};

struct Game {
    // Seconds on the run's clock, in rising order within a case.
    float at;
    bool showsAd;
};

struct PacingCase {
    const char* name;
    std::vector<Game> games;
};

TEST(AdPacing, AnInterstitialNeedsSixGamesAndFourMinutesSinceTheLastOne) {
    // Both limits are tested at their edge. In the first case six games are reached at 60, yet
    // 239.5 is refused and 240 accepted. In the last one the ad at 250 moves the next to 490, so
    // 489.5 is refused although seven games have passed. The second and third cases have time to
    // spare and wait only for the sixth game.
    const PacingCase cases[] = {
        {"six quick games wait for the first four minutes of the run",
         {{10, false},
          {20, false},
          {30, false},
          {40, false},
          {50, false},
          {60, false},
          {239.5f, false},
          {240, true}}},
        {"four minutes alone are not enough",
         {{300, false}, {600, false}, {900, false}, {1200, false}, {1500, false}, {1800, true}}},
        {"after an interstitial five games never show one, whatever the time",
         {{1, false},
          {2, false},
          {3, false},
          {4, false},
          {5, false},
          {240, true},
          {1000, false},
          {2000, false},
          {3000, false},
          {4000, false},
          {5000, false},
          {5001, true}}},
        {"the sixth game exactly four minutes after the last interstitial shows the next",
         {{1, false},
          {2, false},
          {3, false},
          {4, false},
          {5, false},
          {250, true},
          {251, false},
          {252, false},
          {253, false},
          {254, false},
          {255, false},
          {489.5f, false},
          {490, true}}},
    };
    for (const PacingCase& pacing : cases) {
        SCOPED_TRACE(pacing.name);
        // Each case is a run of its own.
        engine::RecordingAdService ads;
        engine::Host host;
        engine::HeadlessDriver driver(host);
        // A running total, compared after every game, so an ad that comes too early or too late
        // fails at the very game where it happens.
        int expected = 0;
        for (const Game& game : pacing.games) {
            driver.Frame(game.at - engine::Time().time());
            AdManager::CheckForAd();
            expected += game.showsAd ? 1 : 0;
            EXPECT_EQ(ads.interstitials, expected) << "game at " << game.at;
        }
    }
}

TEST_F(AdPacingTest, EachGameMovesTheCountersAndAShownAdStartsThemAgain) {
    struct Step {
        float at;
        int goalsSinceAd;
        float timeOfLastAd;
        int interstitials;
    };
    // The time of the last ad is 0 until one is shown, which makes the first wait run from the
    // start. At 240 the sixth game meets both limits: the game count returns to 0 and the time
    // becomes 240. The game at 250.5 then counts as 1.
    const Step steps[] = {
        {10, 1, 0, 0},  {20, 2, 0, 0},    {50, 3, 0, 0},       {100, 4, 0, 0},
        {150, 5, 0, 0}, {240, 0, 240, 1}, {250.5f, 1, 240, 1},
    };
    for (const Step& step : steps) {
        FinishGameAt(step.at);
        EXPECT_EQ(AdManager::goalsSinceAd.get(), step.goalsSinceAd) << "game at " << step.at;
        EXPECT_FLOAT_EQ(AdManager::timeOfLastAd.get(), step.timeOfLastAd) << "game at " << step.at;
        EXPECT_EQ(ads_.interstitials, step.interstitials) << "game at " << step.at;
    }
    // The trace of a game without an ad: floats in their shortest form, at the debug level.
    EXPECT_EQ(log_.LevelOf("no Ad, time: 250.5 of 240, goals: 1"), engine::LogLevel::debug);
}

TEST_F(AdPacingTest, ThePlayStatisticsAddUpAcrossRuns) {
    // As left by an earlier run; this run's first count adds the time since its start.
    host_.prefs().SetFloat("TimeTotal", 100.0f);
    host_.prefs().SetInt("GamesTotal", 7);
    // The first count adds 30 seconds to the stored 100.
    FinishGameAt(30);
    EXPECT_FLOAT_EQ(host_.prefs().GetFloat("TimeTotal"), 130.0f);
    // Only the 15 seconds since the previous count are added, giving 145; adding the whole clock
    // again would give 175. The two games bring the stored 7 to 9.
    FinishGameAt(45);
    EXPECT_FLOAT_EQ(host_.prefs().GetFloat("TimeTotal"), 145.0f);
    EXPECT_EQ(host_.prefs().GetInt("GamesTotal"), 9);
}

TEST_F(AdPacingTest, AFreshStoreStartsTheStatisticsFromZero) {
    FinishGameAt(12.5f);
    FinishGameAt(20);
    // The two counts add 12.5 and 7.5 seconds, with the missing keys read as zero.
    EXPECT_FLOAT_EQ(host_.prefs().GetFloat("TimeTotal"), 20.0f);
    EXPECT_EQ(host_.prefs().GetInt("GamesTotal"), 2);
}

TEST(AdManagerInstance, OnePacerSurvivesEveryLoad) {
    engine::Host host;
    engine::HeadlessDriver driver(host);
    // Either scene creates an AdManager when it loads, so every load after the first brings a
    // rival to the one already there.
    for (int index : {0, 1}) {
        host.scenes().Register(index, "Scene" + std::to_string(index), [] {
            engine::CreateObject("AdManager").AddComponent<AdManager>();
            engine::CreateObject("Scenery");
        });
    }
    host.LoadSceneNow(0);
    driver.Frame();
    AdManager* first = host.FindObjectOfType<AdManager>();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(AdManager::instance->get(), first);

    // Covers moving to the other scene as well as coming back to the one that made the first
    // AdManager.
    for (int index : {1, 0, 1}) {
        host.scenes().Load(index);
        driver.Frames(2);
    }
    // All objects are searched, because FindObjectOfType returns a single match and would not
    // reveal a second one.
    int pacers = 0;
    for (const auto& object : host.objects())
        pacers += object->GetComponent<AdManager>() ? 1 : 0;
    EXPECT_EQ(pacers, 1);
    // The same pointer as before shows that the first one was kept, and not replaced by a
    // newcomer.
    EXPECT_EQ(host.FindObjectOfType<AdManager>(), first);
    EXPECT_EQ(AdManager::instance->get(), first);
}

}  // namespace
}  // namespace glissade
