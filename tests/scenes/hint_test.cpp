#include <gtest/gtest.h>

#include "common/work_wait.h"
#include "level_aids_fixture.h"
#include "menus/level_hint.h"
#include "platform/services/recording_services.h"
#include "platform/ui/text.h"
#include "play/solver/slide.h"

namespace glissade::testing {
namespace {

// Coins, a stopper and a one-time pass on the way: the live board must reach the solver as
// it stands, coins taken and passes closed.
const std::vector<std::string_view> kMixedLevel = {"############", "#P...S....o#", "#.#.....#..#",
                                                   "#o...=..S..#", "#...#...o..#", "#S.o...#...#",
                                                   "#..G.....o.#", "############"};
// Swiping right first closes the pass behind the cube: the goal is then out of reach.
const std::vector<std::string_view> kTrapLevel = {"############", "#G.oooooP=.#", "############"};

class HintTest : public LevelAidsTest {
protected:
    LevelHint& Hint() { return *Find("SwipeHistory").GetComponent<LevelHint>(); }
    std::size_t ShortestFromHere() {
        const auto board = BoardModel::FromLevelCode(CodeFromPicture(kMixedLevel));
        const auto rest = FindShortestSolution(*board, History().board()->ModelStateNow(), 100'000);
        return rest.swipes ? rest.swipes->size() : 0;
    }
    // The hint bought with coins through the window, and its answer waited for.
    void BuyHint() {
        ClickOn("HintButton");
        ClickOn("PayHintButton");
        // The search runs on its own thread.
        ASSERT_TRUE(FramesUntilWorkDone(
            driver_, [this] { return Hint().answer().has_value(); }, kFrame));
        driver_.Frame(kFrame);
    }
    std::string Message() {
        engine::GameObject* line = engine::FindObject("HintMessage");
        return line ? line->GetComponent<engine::Text>()->text : "";
    }
};

TEST_F(HintTest, EachHintedMoveLeavesAShortestSolutionOneSwipeShorter) {
    UseLevels({kMixedLevel});
    host_.prefs().SetInt("CoinWallet", 1000);
    Play(4);
    // Off the shortest path first: a coin and the pass taken on the way.
    Swipes("dr");
    for (std::size_t rest = ShortestFromHere(); rest > 1; --rest) {
        SCOPED_TRACE(rest);
        BuyHint();
        ASSERT_EQ(Hint().answer()->kind, HintAnswer::Kind::move);
        EXPECT_TRUE(Find("HintArrow").activeSelf());
        Swipe(Hint().answer()->swipe);
        EXPECT_EQ(ShortestFromHere(), rest - 1);
    }
}

TEST_F(HintTest, CoinsPayForAMoveShownAndTooFewAreRefused) {
    UseLevels({kMixedLevel});
    host_.prefs().SetInt("CoinWallet", 14);
    Play(4);
    BuyHint();
    EXPECT_EQ(host_.prefs().GetInt("CoinWallet", 0), 4);
    driver_.RunFor(2.5f, kFrame);
    ClickOn("HintButton");
    ClickOn("PayHintButton");
    EXPECT_EQ(Find("Question").GetComponent<engine::Text>()->text, "Not enough Coins!");
    EXPECT_FALSE(Hint().searching());
    driver_.RunFor(1.6f, kFrame);
    EXPECT_NE(Find("Question").GetComponent<engine::Text>()->text, "Not enough Coins!");
    EXPECT_EQ(host_.prefs().GetInt("CoinWallet", 0), 4);
}

// A video closed before its end shows no move and says why; one that failed to load leaves
// the offer as it was. Neither takes coins.
TEST_F(HintTest, AVideoThatDidNotPlayToItsEndShowsNoMove) {
    engine::RecordingAdService ads;
    UseLevels({kMixedLevel});
    host_.prefs().SetInt("CoinWallet", 10);
    Play(4);
    const struct {
        engine::AdResult result;
        bool told;
    } cases[] = {{engine::AdResult::skipped, true}, {engine::AdResult::failed, false}};
    for (const auto& [result, told] : cases) {
        ClickOn("HintButton");
        ClickOn("VideoHintButton");
        ads.Finish(result);
        driver_.Frame(kFrame);
        engine::GameObject* message = engine::FindObject("VideoClosedEarly");
        EXPECT_EQ(message && message->activeInHierarchy(), told) << told;
        EXPECT_FALSE(Hint().searching() || Hint().answer()) << told;
        EXPECT_EQ(engine::FindObject("HintArrow"), nullptr) << "no move shown";
        driver_.RunFor(2.0f, kFrame);
    }
    EXPECT_EQ(host_.prefs().GetInt("CoinWallet", 0), 10);
}

TEST_F(HintTest, AStateThatCannotBeWonIsSaidSoForFree) {
    UseLevels({kTrapLevel});
    host_.prefs().SetInt("CoinWallet", 10);
    Play(4);
    Swipe(Direction::right);
    BuyHint();
    EXPECT_EQ(Hint().answer()->kind, HintAnswer::Kind::noWay);
    EXPECT_EQ(Message(), "No way to win from here: undo or restart");
    EXPECT_EQ(host_.prefs().GetInt("CoinWallet", 0), 10);
    // After an undo the way is open again.
    ClickOn("UndoButton");
    driver_.RunFor(3.5f, kFrame);
    BuyHint();
    EXPECT_EQ(Hint().answer()->kind, HintAnswer::Kind::move);
    EXPECT_EQ(Hint().answer()->swipe, Direction::left);
}

}  // namespace
}  // namespace glissade::testing
