/*
 * Tests two loaders that play a random community level: one draws a card on request and plays it
 * at once, the other fetches a card ahead and plays it when asked. Both send their first request
 * soon after they are built, so plan and preferences come before Build.
 */
#include "platform/host/host.h"
#include "shared_levels/load_random_user_level.h"
#include "shared_levels/pre_cache_rnd_level.h"
#include "shared_levels_fixture.h"

namespace glissade::testing {
namespace {

class SimpleLoadersTest : public SharedLevelsTest {
protected:
    template <class Loader>
    Loader& Build() {
        auto& object = engine::CreateObject("Loader");
        auto& loader = object.AddComponent<Loader>();
        loader.Trello = &object.AddComponent<TrelloFunctions>();
        return loader;
    }
};

TEST_F(SimpleLoadersTest, LoadRandomPlaysAFreshCardAtOnceAndKeepsFiveEntries) {
    server_.SetPlan({.body = CardsJson({"seen", "fresh"})});
    host_.prefs().SetString("lastPlayed4", "seen");
    host_.prefs().SetString("lastPlayed5", "untouched");
    auto& loader = Build<LoadRandomUserLevel>();
    // The draw needs the count, so LoadRandom waits for it.
    ASSERT_TRUE(PumpUntil([&] { return loader.totalAvailable == 2; }));
    EXPECT_TRUE(server_.requests().size() == 1) << "counting alone draws nothing";
    loader.LoadRandom();
    ASSERT_TRUE(PumpUntil([&] { return host_.scenes().activeIndex() == 3; }));
    EXPECT_EQ(host_.prefs().GetString("RandomSeed"), "fresh");
    // The history has five slots here: "fresh" enters slot 4 and moves "seen" to 3, while slot 5
    // lies outside.
    EXPECT_EQ(host_.prefs().GetString("lastPlayed3"), "seen");
    EXPECT_EQ(host_.prefs().GetString("lastPlayed4"), "fresh");
    EXPECT_EQ(host_.prefs().GetString("lastPlayed5"), "untouched");
    EXPECT_TRUE(log_.Contains("trying level: 0") || log_.Contains("trying level: 1"));
}

TEST_F(SimpleLoadersTest, PreCachePlaysOnlyOnceACardHasArrived) {
    // The delay keeps the card away during the first press.
    server_.SetPlan({.body = CardsJson({"cached"}), .delay = std::chrono::milliseconds(50)});
    auto& loader = Build<PreCacheRndLevel>();
    driver_.Frame();
    loader.LoadNextRandomLevel();
    driver_.Frame();
    EXPECT_EQ(host_.scenes().activeIndex(), -1);
    ASSERT_TRUE(PumpUntil([&] { return loader.cachedCard.has_value(); }));
    loader.LoadNextRandomLevel();
    driver_.Frame();
    EXPECT_EQ(host_.scenes().activeIndex(), 3);
    EXPECT_EQ(host_.prefs().GetString("RandomSeed"), "cached");
    EXPECT_FALSE(host_.prefs().HasKey("lastPlayed0"));
}

}  // namespace
}  // namespace glissade::testing
