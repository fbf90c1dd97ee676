// The first built-in level that shows a block kind says what it does; later ones do not.
#include <gtest/gtest.h>

#include "level_aids_fixture.h"

namespace glissade::testing {
namespace {

using BlockIntroductionTest = LevelAidsTest;

TEST_F(BlockIntroductionTest, TheFirstLevelWithANewKindSaysWhatItDoes) {
    UseLevels({{"#P.ooooo.G#"},
               {"#P.S.ooooo.G"},
               {"#P.S.>oooooG", "", "#=.........#"},
               {"#PS>ooooo=G#"}});
    const struct {
        int scene;
        std::string lines;  // empty: no introduction shown
    } cases[] = {
        {4, ""},
        {5, "A stopper halts the cube on its cell"},
        {6,
         "An arrow sends the cube on the way it points\n"
         "A one-time pass closes once the cube has crossed it"},
        {7, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.scene);
        Open(c.scene);
        const engine::GameObject* line = engine::FindObject("BlockIntroduction");
        if (c.lines.empty()) {
            EXPECT_EQ(line, nullptr);
        } else {
            ASSERT_NE(line, nullptr);
            EXPECT_EQ(Text("BlockIntroduction"), c.lines);
        }
    }
}

}  // namespace
}  // namespace glissade::testing
