#include <gtest/gtest.h>

#include "common/work_wait.h"
#include "level_aids_fixture.h"
#include "platform/physics/box_collider.h"
#include "play/coin_display.h"
#include "play/game_manager.h"
#include "play/goal.h"
#include "play/one_time_pass.h"
#include "play/portal.h"

namespace glissade::testing {
namespace {

using UndoTest = LevelAidsTest;

GameManager& Manager() {
    return *engine::FindObject("GameManager")->GetComponent<GameManager>();
}

Goal& TheGoal() {
    return *Manager().goal->GetComponent<Goal>();
}

// Fetches the slot's block anew on each call, so a block that undo put back is the one examined.
// The slot must hold a block of the type asked for, as neither pointer is tested.
template <class Block>
Block& BlockIn(GroundSlot& slot) {
    return *slot.holding->GetComponent<Block>();
}

// Row 1 of each board, between walls: the cube at column 1 and what the swipe right does to
// the blocks on its way.
struct UndoCase {
    const char* taken;
    // Rows and columns count from 0, so SlotAt(1, 4) is the fifth character of the second string.
    std::vector<std::string_view> picture;
};

// Each picture has five coins in all. The first has one in row 1 and four in row 5, so its swipe
// collects 1 and the goal stays shut; the third has all five in row 1 and opens it.
const UndoCase kCases[] = {
    {"a coin", {"############", "#P..o......#", "############", "", "", "#G.ooo.o...#"}},
    {"a one-time pass closed behind the cube",
     {"############", "#P..=......#", "############", "", "", "#G.ooooo...#"}},
    {"the goal opened by the fifth coin",
     {"############", "#Pooooo....#", "############", "", "", "#G.........#"}},
    {"nothing of the one-way passes: the closed one stays closed, the open one carries",
     {"############", "#P..R..L#..#", "############", "", "", "#G.ooooo...#"}},
};

TEST_F(UndoTest, TakingASwipeBackRestoresEverythingItChanged) {
    for (const UndoCase& c : kCases) {
        SCOPED_TRACE(c.taken);
        UseLevels({c.picture});
        Play(4);
        const int start = CubeSlot();
        Swipe(Direction::right);
        ASSERT_NE(CubeSlot(), start);
        ASSERT_EQ(History().swipes(), 1);
        const int end = CubeSlot();
        const int coinsAfter = Manager().coinsCollected;

        ClickOn("UndoButton");
        driver_.Frames(3, kFrame);
        EXPECT_EQ(CubeSlot(), start);
        EXPECT_EQ(History().swipes(), 0);
        EXPECT_EQ(Manager().coinsCollected, 0);
        EXPECT_FALSE(TheGoal().active);
        EXPECT_FALSE(Manager().coinDisplay->coin1->activeSelf());

        // The same swipe again does the same as the first time: coins are there to take, the
        // passes let the cube through, the goal opens again.
        Swipe(Direction::right);
        EXPECT_EQ(CubeSlot(), end);
        EXPECT_EQ(Manager().coinsCollected, coinsAfter);
        EXPECT_EQ(TheGoal().active, coinsAfter == 5);
    }
}

TEST_F(UndoTest, TheGoalIsShownLockedAgain) {
    UseLevels({kCases[2].picture});
    Play(4);
    Swipe(Direction::right);
    ASSERT_TRUE(TheGoal().active);
    ASSERT_TRUE(TheGoal().beam->activeSelf());
    driver_.input().PressKey(engine::Key::backspace);
    driver_.Frames(3, kFrame);
    EXPECT_FALSE(TheGoal().active);
    EXPECT_FALSE(TheGoal().beam->activeSelf());
    // Sliding through the locked goal does not win.
    Swipe(Direction::down);
    Swipe(Direction::down);
    EXPECT_TRUE(Cube().playerHasControl);
    EXPECT_FALSE(TheGoal().triggered);
}

TEST_F(UndoTest, APassIsOpenAgainAndARestOnItStillClosesIt) {
    // The cube rests on the one-time pass (a wall behind it), then leaves it.
    UseLevels(
        {{"############", "#P..=#.....#", "#..........#", "############", "", "#G.ooooo...#"}});
    Play(4);
    GroundSlot& passSlot = Slot(SlotAt(1, 4));
    Swipe(Direction::right);
    ASSERT_EQ(CubeSlot(), SlotAt(1, 4));
    Swipe(Direction::left);
    // Leaving the pass closes it, which shows as its collider being enabled; the undo below has to
    // disable it again.
    ASSERT_TRUE(BlockIn<OneTimePass>(passSlot).col->enabled());
    driver_.input().PressKey(engine::Key::z);
    driver_.Frames(3, kFrame);
    EXPECT_EQ(CubeSlot(), SlotAt(1, 4));
    EXPECT_FALSE(BlockIn<OneTimePass>(passSlot).col->enabled());
    EXPECT_TRUE(BlockIn<OneTimePass>(passSlot).cube->activeSelf());
    // Put back onto the pass, the cube is still on it: leaving closes it as in play.
    Swipe(Direction::down);
    EXPECT_TRUE(BlockIn<OneTimePass>(passSlot).col->enabled());
    // The left swipe is already undone, so the history holds right and down: two undos lead from
    // (2, 4) through (1, 4) to (1, 1).
    ClickOn("UndoButton");
    ClickOn("UndoButton");
    driver_.Frames(3, kFrame);
    EXPECT_EQ(CubeSlot(), SlotAt(1, 1));
    EXPECT_FALSE(BlockIn<OneTimePass>(passSlot).triggered);
}

// Put back onto a direction change facing a wall, the cube rests there as it did.
TEST_F(UndoTest, ACubeBackOnADirectionChangeStaysThere) {
    UseLevels({{"############", "#P...v.....#", "#....#.....#", "#..........#", "############",
                "#G.ooooo...#"}});
    Play(4);
    Swipe(Direction::right);
    ASSERT_EQ(CubeSlot(), SlotAt(1, 5));
    Swipe(Direction::right);
    ASSERT_EQ(CubeSlot(), SlotAt(1, 10));
    ClickOn("UndoButton");
    // Ten frames give a cube that was wrongly set moving time to leave the slot before its place
    // and speed are checked.
    driver_.Frames(10, kFrame);
    EXPECT_EQ(CubeSlot(), SlotAt(1, 5));
    EXPECT_EQ(glm::length(Cube().rb->velocity()), 0.0f);
    EXPECT_EQ(Cube().transform().position(), SlotCentre(SlotAt(1, 5)) + engine::vec3(0, 0.5f, 0));
    Swipe(Direction::left);
    EXPECT_EQ(CubeSlot(), SlotAt(1, 1));
}

TEST_F(UndoTest, ManyUndosGoBackToTheStartAndNoFurther) {
    UseLevels(
        {{"############", "#P.o.......#", "#.........o#", "############", "", "#G.ooo.....#"}});
    Play(4);
    const int start = CubeSlot();
    EXPECT_FALSE(History().CanUndo());
    ClickOn("UndoButton");
    driver_.input().PressKey(engine::Key::backspace);
    driver_.Frames(3, kFrame);
    EXPECT_EQ(CubeSlot(), start);
    EXPECT_EQ(History().swipes(), 0);

    // The swipes go round the two rows, to (1, 10), (2, 10), (2, 1) and back to (1, 1), taking
    // both coins. The cube ends where it began, so its slot alone proves nothing; the count and
    // the coins do. Six undos follow for four swipes, so the last two find an empty history.
    Swipes("rdlu");
    ASSERT_EQ(History().swipes(), 4);
    ASSERT_EQ(Manager().coinsCollected, 2);
    for (int n = 0; n < 6; ++n) {
        driver_.input().PressKey(engine::Key::backspace);
        driver_.Frames(2, kFrame);
    }
    EXPECT_EQ(CubeSlot(), start);
    EXPECT_EQ(History().swipes(), 0);
    EXPECT_EQ(Manager().coinsCollected, 0);
    EXPECT_NE(Slot(SlotAt(1, 3)).holding.get(), nullptr);
    EXPECT_NE(Slot(SlotAt(2, 10)).holding.get(), nullptr);
}

TEST_F(UndoTest, NothingIsTakenBackWhileTheCubeSlides) {
    UseLevels({{"############", "#P.........#", "############", "", "", "#G.ooooo...#"}});
    Play(4);
    Swipe(Direction::right);
    // Runs only three frames after the drag, so the cube is still sliding when undo is asked for.
    driver_.Drag({270.0f, 480.0f}, SwipeDrag(Direction::left), 1, kFrame);
    driver_.Frames(3, kFrame);
    ASSERT_GT(glm::length(Cube().rb->velocity()), 1.0f);
    EXPECT_FALSE(History().Undo());
    // The swipe under way already counts, and the refused undo leaves both in the history.
    EXPECT_EQ(History().swipes(), 2);
}

// A press on Undo or Hint that slips past the swipe distance belongs to the button.
TEST_F(UndoTest, ADragThatStartsOnAButtonSendsNoSwipe) {
    UseLevels({{"############", "#P.........#", "############", "", "", "#G.ooooo...#"}});
    Play(4);
    const int start = CubeSlot();
    for (const char* button : {"UndoButton", "HintButton"}) {
        SCOPED_TRACE(button);
        const auto* rect = Find(button).GetComponent<engine::RectTransform>();
        driver_.Drag(engine::ScreenRectOf(*rect).centre(), SwipeDrag(Direction::right), 1, kFrame);
        driver_.Frames(10, kFrame);
        EXPECT_EQ(CubeSlot(), start);
        EXPECT_EQ(History().swipes(), 0);
    }
    Swipe(Direction::right);
    EXPECT_EQ(History().swipes(), 1) << "a drag on the board still swipes";
}

// A slide off the open right edge: Undo while the cube dissolves puts it back in the
// player's hands, and the level does not start over.
TEST_F(UndoTest, AFallIsTakenBackInsteadOfStartingOver) {
    UseLevels({{"############", "#P..o.......", "############", "", "", "#G.oooo....#"}});
    Play(4);
    const int start = CubeSlot();
    const SwipeHistory* history = &History();
    Swipe(Direction::right);
    ASSERT_FALSE(Cube().playerHasControl) << "the cube did not fall";
    driver_.RunFor(0.5f, kFrame);
    ClickOn("UndoButton");
    driver_.RunFor(3.0f, kFrame);
    EXPECT_EQ(&History(), history) << "the level started over";
    EXPECT_EQ(CubeSlot(), start);
    EXPECT_TRUE(History().CubeTakesSwipes());
    EXPECT_EQ(Manager().coinsCollected, 0);
    Swipe(Direction::right);
    EXPECT_EQ(History().swipes(), 1) << "the cube takes swipes again";
}

// A shared level, or one opened by link or code, counts its swipes against the par the solver
// finds, and takes them back, as a built-in level does.
TEST_F(UndoTest, ASharedLevelShowsItsParAndTakesSwipesBack) {
    const std::vector<std::string_view> picture = {"############", "#P...S....o#", "#.#.....#..#",
                                                   "#o...=..S..#", "#...#...o..#", "#S.o...#...#",
                                                   "#..G.....o.#", "############"};
    const auto board = BoardModel::FromLevelCode(CodeFromPicture(picture));
    const std::size_t par = FindShortestSolution(*board)->size();
    host_.prefs().SetString("RandomSeed", CodeFromPicture(picture));
    Open(3);
    ASSERT_TRUE(driver_.RunUntil([this] { return CubeTakesSwipes(); }, 10.0f, kFrame));
    const std::string parText = "par " + std::to_string(par);
    ASSERT_TRUE(FramesUntilWorkDone(
        driver_,
        [this, &parText] { return Text("SwipeCounter").find(parText) != std::string::npos; },
        kFrame));
    const int start = CubeSlot();
    Swipe(Direction::down);
    EXPECT_EQ(Text("SwipeCounter"), "Swipes 1  \u00b7  " + parText);
    ClickOn("UndoButton");
    driver_.Frames(3, kFrame);
    EXPECT_EQ(CubeSlot(), start);
    EXPECT_EQ(Text("SwipeCounter"), "Swipes 0  \u00b7  " + parText);
}

}  // namespace
}  // namespace glissade::testing
