/*
 * Checks the solver's model of the board against a table of block rules, one small picture for
 * each rule. A picture becomes a level code, the swipe letters become directions, and
 * ReplayInModel plays them from the start. The result tells how the last slide ended, on which
 * cell, and with how many coins. Nothing here runs the scene or its physics, so these cases state
 * what the model itself must do.
 */
#include "play/solver/model_replay.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "solver_fixtures.h"

namespace glissade::testing {
namespace {

// Row and column count from the picture's top-left character, which is slot 0 of the board. Coins
// are compared in every case, so a case that leaves them out expects none.
struct ReplayCase {
    const char* rule;
    std::vector<std::string_view> picture;
    std::string_view swipes;
    SlideEnd end;
    // Where the cube ends (row, column); checked for a resting cube and a win.
    int row = 0;
    int column = 0;
    int coins = 0;
};

// Puts each row on its own line, so that a failing case shows its board as drawn.
std::string Picture(const std::vector<std::string_view>& rows) {
    std::string text;
    for (std::string_view row : rows)
        text += std::string(row) + "\n";
    return text;
}

// Some cases hang on when a one-time pass closes. In "#P>=<#" the cube crosses the pass on column
// 3 and is sent back from column 4, but the pass is closed by then, so it rests on 4. In the "rdu"
// case it first stops on the pass itself; moving down closes it, and the swipe up then leaves the
// cube on row 2. With two cubes in a code, the earlier one is no obstacle: the later cube comes to
// rest on its cell.
const ReplayCase kCases[] = {
    {"a wall stops the cube in the cell before it", {"#P...#"}, "r", SlideEnd::rests, 0, 4},
    {"a swipe towards a neighbouring wall leaves the cube", {"#P...#"}, "l", SlideEnd::rests, 0, 1},
    {"sliding past the edge falls", {"#P...#"}, "u", SlideEnd::fell},
    {"after a fall no swipe is carried out", {"#P...#"}, "ur", SlideEnd::fell},
    {"a stopper halts the cube on its own cell", {"#P..S..#"}, "r", SlideEnd::rests, 0, 4},
    {"a cube leaves a stopper back the way it came", {"#P..S..#"}, "rl", SlideEnd::rests, 0, 1},
    {"a cube leaves a stopper onwards", {"#P..S..#"}, "rr", SlideEnd::rests, 0, 6},
    {"a direction change sends the cube the way it faces",
     {"#P..v#", "####.#", "######"},
     "r",
     SlideEnd::rests,
     1,
     4},
    {"a direction change facing back sends the cube back",
     {"#P.o<#"},
     "r",
     SlideEnd::rests,
     0,
     1,
     1},
    {"a direction change facing a wall keeps the cube", {"#P..>#"}, "r", SlideEnd::rests, 0, 4},
    {"a cube resting on a direction change leaves the way it is swiped",
     {"#P..>#", "####.#", "######"},
     "rd",
     SlideEnd::rests,
     1,
     4},
    {"direction changes facing each other never let the cube rest",
     {"#P><#"},
     "r",
     SlideEnd::endless},
    {"a loop through a one-time pass ends once the pass has closed",
     {"#P>=<#"},
     "r",
     SlideEnd::rests,
     0,
     4},
    {"a one-time pass lets the cube through", {"#...=P....#"}, "l", SlideEnd::rests, 0, 1},
    {"a used one-time pass stops the cube like a wall",
     {"#...=P....#"},
     "lr",
     SlideEnd::rests,
     0,
     3},
    {"a cube that stopped on a one-time pass closes it as it moves off",
     {"#####", "#P.=#", "###.#", "#####"},
     "rdu",
     SlideEnd::rests,
     2,
     3},
    {"a one-way pass carries a cube from its back", {"#P.R..#"}, "r", SlideEnd::rests, 0, 5},
    {"a one-way pass stops a cube at its front", {"#..R.P#"}, "l", SlideEnd::rests, 0, 4},
    {"a one-way pass stops a cube at its side",
     {"#P.D..#", "###.###", "#######"},
     "r",
     SlideEnd::rests,
     0,
     2},
    {"a pass facing a wall is closed", {"#P.R#"}, "r", SlideEnd::rests, 0, 2},
    {"a row of passes facing open space carries the cube",
     {"#P.RR..#"},
     "r",
     SlideEnd::rests,
     0,
     6},
    {"a wall after a row of passes closes the row", {"#P.RR#"}, "r", SlideEnd::rests, 0, 2},
    {"passes facing each other both close", {"#P.RL..#"}, "r", SlideEnd::rests, 0, 2},
    {"passes facing each other both close, seen from the other side",
     {"#..RL.P#"},
     "l",
     SlideEnd::rests,
     0,
     5},
    {"a pass facing an unused one-time pass is closed", {"#P.R=..#"}, "r", SlideEnd::rests, 0, 2},
    {"a pass at the board's edge carries the cube off", {"#P.........R"}, "r", SlideEnd::fell},
    {"a locked goal is slid through", {"#PG..#"}, "r", SlideEnd::rests, 0, 4},
    {"the open goal wins where it stands", {"#PoooooG..#"}, "r", SlideEnd::won, 0, 7, 5},
    {"a coin counts once", {"#.ooP..#"}, "lr", SlideEnd::rests, 0, 6, 2},
    {"the later cube of a code is the cube", {"#P.oP.#"}, "l", SlideEnd::rests, 0, 1, 1},
    {"coins after the fifth are refused", {"#Poooooo.G#"}, "r", SlideEnd::won, 0, 9, 5},
};

TEST(ModelReplay, FollowsTheBlocksRules) {
    for (const ReplayCase& c : kCases) {
        SCOPED_TRACE(std::string(c.rule) + "\n" + Picture(c.picture));
        const std::string code = CodeFromPicture(c.picture);
        const std::vector<Direction> swipes = Swipes(c.swipes);
        const std::optional<ModelReplay> replay = ReplayInModel(code, swipes);
        // A code that cannot be replayed ends the whole test here, since the lines below read the
        // result. The other checks let the remaining cases run.
        ASSERT_TRUE(replay);
        EXPECT_EQ(replay->end, c.end);
        // For a fall or an endless slide the row and column are only defaults, so the cell is not
        // compared.
        if (c.end == SlideEnd::rests || c.end == SlideEnd::won) {
            EXPECT_EQ(replay->state.cell, SlotAt(c.row, c.column));
        }
        EXPECT_EQ(replay->state.coinsCollected(), c.coins);
    }
}

TEST(ModelReplay, RefusesACodeTheDecoderWouldStopOn) {
    std::string code = CodeFromPicture({"#P..#"});
    // The first part of a code holds one kind digit for each slot, so index 7 is column 7 of the
    // top row, outside the drawn picture. A bad character is refused even on a cell that the cube
    // would not reach.
    code[7] = 'x';
    EXPECT_FALSE(ReplayInModel(code, Swipes("r")));
    EXPECT_FALSE(ReplayInModel(code.substr(1), Swipes("r")));
}

TEST(ModelReplay, ABoardWithoutACubeTakesNoSwipes) {
    const std::optional<ModelReplay> replay = ReplayInModel(CodeFromPicture({"#..#"}), Swipes("r"));
    // A board without a cube still gives a result, not a refusal: the swipe is ignored, the end is
    // at rest and the cell is kNone. Callers must check for kNone before using the cell as a slot.
    ASSERT_TRUE(replay);
    EXPECT_EQ(replay->end, SlideEnd::rests);
    EXPECT_EQ(replay->state.cell, BoardModel::kNone);
}

}  // namespace
}  // namespace glissade::testing
