/*
 * Runs scenes of six objects frame by frame through a real host and checks how they fall: where
 * they start and come to rest, when each lets go, and that scene 1 is left still. The fixture
 * registers one builder for both scene numbers. A test then picks its scene with LoadSceneNow,
 * steps time with the driver and reads the components back through Drops.
 */
#include "menus/random_drop.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "platform/host/headless_driver.h"
#include "platform/host/host.h"

namespace glissade::testing {
namespace {

constexpr engine::vec3 kPlace{2.5f, 0.5f, -3.0f};

// Scenes 1 (the editor) and 4 each hold a few dropping objects at known places.
class RandomDropTest : public ::testing::Test {
protected:
    static constexpr int kObjects = 6;
    static constexpr float kFrame = 1.0f / 60.0f;

    RandomDropTest() : driver_(host_) {
        // Both scenes get identical contents, so a difference between them can only come from the
        // scene number.
        for (int index : {1, 4}) {
            host_.scenes().Register(index, "Scene", [] {
                for (int i = 0; i < kObjects; ++i) {
                    engine::GameObject& object = engine::CreateObject("Block");
                    object.transform().setPosition(kPlace + engine::vec3(i, 0.0f, 0.0f));
                    object.AddComponent<RandomDrop>();
                }
            });
        }
    }

    // The tests compare drops[i] with PlaceOf(i), so this relies on the host listing objects in
    // the order they were created.
    std::vector<RandomDrop*> Drops() {
        std::vector<RandomDrop*> drops;
        for (const auto& object : host_.objects()) {
            if (auto* drop = object->GetComponent<RandomDrop>()) drops.push_back(drop);
        }
        return drops;
    }
    // Must match the placing in the constructor: object 3 belongs at x = 2.5 + 3 = 5.5.
    static engine::vec3 PlaceOf(int i) { return kPlace + engine::vec3(i, 0.0f, 0.0f); }

    // Declared before the driver, which is constructed from it.
    engine::Host host_;
    engine::HeadlessDriver driver_;
};

TEST_F(RandomDropTest, EachObjectStartsHighAboveItsPlaceAndComesToRestOnIt) {
    host_.LoadSceneNow(4);
    driver_.Frame(kFrame);
    const std::vector<RandomDrop*> drops = Drops();
    ASSERT_EQ(drops.size(), static_cast<std::size_t>(kObjects));
    for (int i = 0; i < kObjects; ++i) {
        EXPECT_EQ(drops[i]->startPos, PlaceOf(i));
        EXPECT_GT(drops[i]->transform().position().y, kPlace.y + 30.0f);
    }
    // Half a second of waiting, then 144 frames of falling.
    driver_.Frames(30 + 145, kFrame);
    for (int i = 0; i < kObjects; ++i) {
        SCOPED_TRACE(i);
        EXPECT_LT(glm::distance(drops[i]->transform().position(), PlaceOf(i)), 0.00001f);
        EXPECT_FALSE(drops[i]->drop);
        EXPECT_EQ(drops[i]->DistanceToRest(), 0.0f);
    }
}

TEST_F(RandomDropTest, ObjectsStartFallingAtDifferentMomentsWithinHalfASecond) {
    host_.LoadSceneNow(4);
    // -1 marks an object not yet seen falling. One that stays at -1 through the 40 frames fails
    // the lower bound below.
    std::vector<int> firstFallingFrame(kObjects, -1);
    for (int frame = 0; frame < 40; ++frame) {
        driver_.Frame(kFrame);
        const std::vector<RandomDrop*> drops = Drops();
        for (int i = 0; i < kObjects; ++i) {
            if (firstFallingFrame[i] < 0 && drops[i]->drop) firstFallingFrame[i] = frame;
        }
    }
    for (int frame : firstFallingFrame) {
        EXPECT_GE(frame, 0);
        EXPECT_LE(frame, 31);
    }
    // Once sorted, unequal ends mean that at least two objects began in different frames.
    std::sort(firstFallingFrame.begin(), firstFallingFrame.end());
    EXPECT_NE(firstFallingFrame.front(), firstFallingFrame.back());
}

TEST_F(RandomDropTest, NothingDropsInTheLevelEditor) {
    host_.LoadSceneNow(1);
    // 60 frames are a full second, well past the half second within which objects in scene 4 let
    // go.
    driver_.Frames(60, kFrame);
    const std::vector<RandomDrop*> drops = Drops();
    for (int i = 0; i < kObjects; ++i) {
        EXPECT_EQ(drops[i]->transform().position(), PlaceOf(i));
        EXPECT_FALSE(drops[i]->drop);
    }
}

}  // namespace
}  // namespace glissade::testing
