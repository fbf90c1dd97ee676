// What the player reads on the game's screens, hidden panels included.
#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "common/scene_ids.h"
#include "platform/ui/text.h"
#include "scene_flow_fixture.h"

namespace glissade::testing {
namespace {

class PlayerTextsTest : public SceneFlowTest {};

// One spelling throughout: "colour", as the shop's tabs and questions have it. Colour tags in
// the text are markup, not words.
TEST_F(PlayerTextsTest, EveryLabelSpellsColourOneWay) {
    const std::regex tag("</?color[^>]*>", std::regex::icase);
    const std::regex american("color", std::regex::icase);
    for (const int scene : {0, 1, 2, 3, 4}) {
        Open(scene);
        for (const auto& object : host_.objects()) {
            const auto* label = object->GetComponent<engine::Text>();
            if (!label) continue;
            const std::string words = std::regex_replace(label->text, tag, "");
            EXPECT_FALSE(std::regex_search(words, american))
                << "scene " << scene << ", " << object->name() << ": " << label->text;
        }
    }
}

}  // namespace
}  // namespace glissade::testing
