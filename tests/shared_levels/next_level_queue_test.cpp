/*
 * Runs the queue that prepares the next community level against a local recording server and a
 * headless host. A preparation counts the list, then reads single cards until one is accepted; its
 * code goes into "NextLevel" and into the history kept in noRandom and the "lastPlayed" keys. The
 * tests store preferences and set the server's plan before the queue starts, because its first
 * frame already reads the history and may send the count. After that they step frames and look at
 * the preferences, the log and the requests.
 */
#include "shared_levels/next_level_queue.h"

#include <algorithm>
#include <set>

#include "platform/host/host.h"
#include "shared_levels/level_queue_object.h"
#include "shared_levels_fixture.h"

namespace glissade::testing {
namespace {

std::vector<std::string> Codes(int count) {
    std::vector<std::string> codes;
    codes.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i)
        codes.push_back("code" + std::to_string(i));
    return codes;
}

class NextLevelQueueTest : public SharedLevelsTest {
protected:
    // Runs one frame so that the queue has started and read its history when the test gets it.
    // Preferences that matter at the start have to be stored before this call.
    NextLevelQueue& StartQueue() {
        auto& queue = *CreateLevelQueueObject().GetComponent<NextLevelQueue>();
        driver_.Frame();
        return queue;
    }

    void StoreHistory(const std::vector<std::string>& codes) {
        for (std::size_t i = 0; i < codes.size(); ++i) {
            host_.prefs().SetString("lastPlayed" + std::to_string(i), codes[i]);
        }
    }

    bool WaitForNextLevel(const std::string& differentFrom) {
        return PumpUntil([&] { return host_.prefs().GetString("NextLevel") != differentFrom; });
    }

    // Loads a scene and waits until the preparation it starts has accepted a card.
    void LoadAndPrepare(int scene) {
        // lastPlayed14 is the newest of the fifteen slots, so it changes whenever the accepted
        // code differs from the one before. A list with a single card could satisfy this wait only
        // once.
        const std::string before = host_.prefs().GetString("lastPlayed14");
        host_.scenes().Load(scene);
        ASSERT_TRUE(PumpUntil([&] { return host_.prefs().GetString("lastPlayed14") != before; }));
    }
};

TEST_F(NextLevelQueueTest, FirstRunPreparesALevelWithoutASceneLoad) {
    // "NextLevel" is not stored at all here, and that is what makes the queue prepare a level at
    // once.
    server_.SetPlan({.body = CardsJson({"only"})});
    StartQueue();
    ASSERT_TRUE(WaitForNextLevel(""));
    EXPECT_EQ(host_.prefs().GetString("NextLevel"), "only");
    EXPECT_EQ(host_.prefs().GetString("lastPlayed14"), "only");
    // The first number is the position drawn, the second the count of the list: one card leaves
    // only position 0.
    EXPECT_TRUE(log_.Contains("trying level: 0 of 1 total levels"));
    EXPECT_FALSE(LogMentionsSecrets());
}

TEST_F(NextLevelQueueTest, APresentButEmptyNextLevelWaitsForASceneLoad) {
    server_.SetPlan({.body = CardsJson({"only"})});
    // The key exists although its value is empty. Reading it gives the same string as on a first
    // run, so the presence of the key has to decide.
    host_.prefs().SetString("NextLevel", "");
    auto& queue = StartQueue();
    driver_.Frames(30);
    // A read is counted from the moment it is sent, before the server could see it.
    EXPECT_EQ(queue.Trello->ReadsInFlight(), 0);
    EXPECT_TRUE(server_.requests().empty());
}

TEST_F(NextLevelQueueTest, EverySceneLoadAddsAnAcceptedCodeAndTheSixteenthDropsTheOldest) {
    // Forty cards are more than sixteen loads can use up, so a fresh one is left for each load.
    server_.SetPlan({.body = CardsJson(Codes(40))});
    host_.prefs().SetString("NextLevel", "");
    auto& queue = StartQueue();
    // Fifteen loads fill the history; the sixteenth pushes out the code that load 0 brought.
    for (int load = 0; load < 16; ++load)
        LoadAndPrepare(load % 5);
    std::vector<std::string> sorted = queue.noRandom;
    std::ranges::sort(sorted);
    EXPECT_EQ(std::adjacent_find(sorted.begin(), sorted.end()), sorted.end())
        << "no code accepted twice";
    EXPECT_TRUE(std::ranges::none_of(queue.noRandom, &std::string::empty));
    EXPECT_EQ(host_.prefs().GetString("NextLevel"), queue.noRandom.back());
    // Slot i mirrors noRandom[i], from the oldest at 0 to the newest at 14.
    for (int i = 0; i < 15; ++i) {
        EXPECT_EQ(host_.prefs().GetString("lastPlayed" + std::to_string(i)), queue.noRandom[i]);
    }
}

TEST_F(NextLevelQueueTest, AListNoLongerThanTheHistoryCyclesThroughAllItsLevels) {
    // Every card is already in the history, and so is a card that left the list.
    server_.SetPlan({.body = CardsJson({"a", "b", "c"})});
    // Eleven codes and these four make fifteen: c stands in slot 11, "gone" in 12, a in 13 and b
    // in 14. With no unplayed card left, c is the oldest that the list still holds.
    std::vector<std::string> history = Codes(11);
    history.insert(history.end(), {"c", "gone", "a", "b"});
    StoreHistory(history);
    host_.prefs().SetString("NextLevel", "");
    StartQueue();
    std::vector<std::string> accepted;
    for (int load = 0; load < 9; ++load) {
        LoadAndPrepare(load % 5);
        accepted.push_back(host_.prefs().GetString("NextLevel"));
    }
    // The one accepted longest ago each time: c, a, b, and round again.
    EXPECT_EQ(accepted, (std::vector<std::string>{"c", "a", "b", "c", "a", "b", "c", "a", "b"}));
    EXPECT_TRUE(log_.Contains("we already played this level. retrying....."));
}

TEST_F(NextLevelQueueTest, ALongListIsDealtWithoutRepeatsUntilEveryCardHadItsTurn) {
    // Forty-five is three times the history. Fifteen remembered codes alone would allow the first
    // card again after sixteen acceptances, so passing takes a longer memory than the stored
    // slots.
    server_.SetPlan({.body = CardsJson(Codes(45))});
    host_.prefs().SetString("NextLevel", "");
    StartQueue();
    std::set<std::string> accepted;
    for (int load = 0; load < 45; ++load) {
        LoadAndPrepare(load % 5);
        accepted.insert(host_.prefs().GetString("NextLevel"));
    }
    EXPECT_EQ(accepted.size(), 45u);
    EXPECT_FALSE(log_.Contains("we already played this level. retrying....."));
}

TEST_F(NextLevelQueueTest, OnePreparationRunsAtATimeHoweverManyScenesLoadWhileOffline) {
    StoreHistory(Codes(15));
    host_.prefs().SetString("NextLevel", "prepared");
    server_.Stop();
    StartQueue();
    // Thirty loads a third of a second apart cover the ten seconds.
    for (int load = 0; load < 30; ++load) {
        host_.scenes().Load(load % 5);
        PumpFor(10.0f / 30);
    }
    // One count, then reads 0.1 s doubling to 3.2 s apart: nine in ten seconds. A preparation
    // for each load would fail ninety times.
    const int failures = log_.Count("error getting cards");
    // The reads fall at about 0, 0.1, 0.3, 0.7, 1.5, 3.1, 6.3 and 9.5 s. These eight and the count
    // make nine lines, and the range leaves room for timing on both sides.
    EXPECT_GE(failures, 6);
    EXPECT_LE(failures, 11);
    EXPECT_EQ(host_.prefs().GetString("NextLevel"), "prepared");
}

TEST_F(NextLevelQueueTest, AReadThatDeliversNoCardDoesNotStopLaterPreparations) {
    // A card without a name's value: the read ends without a card and the queue hears nothing.
    server_.SetPlan({.body = R"([{"id":"c00000000000000000000001","name"}])"});
    host_.prefs().SetString("NextLevel", "");
    auto& queue = StartQueue();
    host_.scenes().Load(1);
    // The count and the read were sent and both answers handled: the preparation is over.
    ASSERT_TRUE(PumpUntil(
        [&] { return server_.requests().size() >= 2 && queue.Trello->ReadsInFlight() == 0; }));
    server_.SetPlan({.body = CardsJson({"fresh"})});
    // "NextLevel" is still empty, so this load has to start a new preparation although the last
    // one never heard of a card.
    host_.scenes().Load(2);
    ASSERT_TRUE(WaitForNextLevel(""));
    // Nothing else was still on its way to accept the card a second time.
    ASSERT_TRUE(PumpUntil([&] { return queue.Trello->ReadsInFlight() == 0; }));
    EXPECT_EQ(host_.prefs().GetString("NextLevel"), "fresh");
    EXPECT_EQ(std::ranges::count(queue.noRandom, "fresh"), 1);
}

TEST_F(NextLevelQueueTest, AFailingServiceNeverReplacesThePreparedLevel) {
    StoreHistory(Codes(15));
    host_.prefs().SetString("NextLevel", "prepared");
    server_.Stop();
    auto& queue = StartQueue();
    host_.scenes().Load(1);
    PumpFor(2.0f);
    // The failed count does not end the preparation: a read follows it and fails too, which gives
    // the second line.
    EXPECT_GE(log_.Count("error getting cards"), 2);
    EXPECT_EQ(host_.prefs().GetString("NextLevel"), "prepared");
    // The blank card that a failed read delivers must not enter the history, or code0 would have
    // been pushed out.
    EXPECT_EQ(queue.noRandom, Codes(15));
    EXPECT_EQ(host_.prefs().GetString("lastPlayed0"), "code0");
}

TEST_F(NextLevelQueueTest, StartPlaysThePreparedLevelOrPreparesOneForTheNextPress) {
    server_.SetPlan({.body = CardsJson({"drawn"})});
    host_.prefs().SetString("NextLevel", "");
    auto& queue = StartQueue();
    // The first press finds an empty "NextLevel", so it only prepares: no scene is loaded and
    // "RandomSeed" stays unset. The second press finds "drawn", stores it as the seed and loads
    // scene 3.
    queue.StartNextRandomLevel();
    ASSERT_TRUE(WaitForNextLevel(""));
    EXPECT_EQ(host_.scenes().activeIndex(), -1);
    EXPECT_FALSE(host_.prefs().HasKey("RandomSeed"));
    queue.StartNextRandomLevel();
    driver_.Frame();
    EXPECT_EQ(host_.scenes().activeIndex(), 3);
    EXPECT_EQ(host_.prefs().GetString("RandomSeed"), "drawn");
}

TEST_F(NextLevelQueueTest, OnceTheClientIsGoneTheSameLevelIsPlayedAgain) {
    server_.SetPlan({.body = CardsJson({"fresh"})});
    host_.prefs().SetString("NextLevel", "again");
    // The client gets an object of its own, so that it can be destroyed while the queue lives on.
    auto& client = engine::CreateObject("Trello").AddComponent<TrelloFunctions>();
    auto& queue = engine::CreateObject("Queue").AddComponent<NextLevelQueue>();
    queue.Trello = &client;
    driver_.Frame();
    engine::Destroy(client.gameObject());
    for (int press = 0; press < 2; ++press) {
        queue.StartNextRandomLevel();
        driver_.Frames(3);
        EXPECT_EQ(host_.scenes().activeIndex(), 3);
        EXPECT_EQ(host_.prefs().GetString("RandomSeed"), "again");
    }
    EXPECT_TRUE(server_.requests().empty());
}

TEST_F(NextLevelQueueTest, ASmallerBufferReadsAndWritesOnlyItsOwnKeys) {
    server_.SetPlan({.body = CardsJson({"fresh"})});
    StoreHistory({"a", "b", "c", "d"});
    auto& object = engine::CreateObject("Queue");
    auto& queue = object.AddComponent<NextLevelQueue>();
    queue.Trello = &object.AddComponent<TrelloFunctions>();
    // The size has to be set before the first frame, in which the queue reads its history. With 3
    // it takes lastPlayed0 to lastPlayed2 and leaves "d" in lastPlayed3 alone; accepting "fresh"
    // then drops "a".
    queue.buffer = 3;
    driver_.Frame();
    EXPECT_EQ(queue.noRandom, (std::vector<std::string>{"a", "b", "c"}));
    ASSERT_TRUE(WaitForNextLevel(""));
    EXPECT_EQ(queue.noRandom, (std::vector<std::string>{"b", "c", "fresh"}));
    EXPECT_EQ(host_.prefs().GetString("lastPlayed2"), "fresh");
    EXPECT_EQ(host_.prefs().GetString("lastPlayed3"), "d");
}

TEST_F(NextLevelQueueTest, ALaterQueueRemovesItselfAndTheFirstSurvivesLoads) {
    host_.prefs().SetString("NextLevel", "kept");
    auto& first = StartQueue();
    CreateLevelQueueObject();
    driver_.Frame();
    EXPECT_EQ(NextLevelQueue::instance.get().get(), &first);
    EXPECT_EQ(engine::FindObjectOfType<NextLevelQueue>(), &first);
    // FindObjectOfType returns a single match, so a second queue shows only by counting over all
    // objects.
    std::size_t queues = 0;
    for (const auto& object : host_.objects())
        queues += object->GetComponent<NextLevelQueue>() ? 1 : 0;
    EXPECT_EQ(queues, 1u);
    host_.scenes().Load(2);
    driver_.Frame();
    EXPECT_EQ(NextLevelQueue::instance.get().get(), &first);
}

}  // namespace
}  // namespace glissade::testing
