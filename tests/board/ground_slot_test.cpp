/*
 * Places, turns and clears blocks on a headless board and checks what each slot then holds. SetUp
 * loads the played board, Place hands a slot the catalogue's template for a kind, and Block reads
 * back the object the slot made from it. Slots affect each other through static events and lists,
 * which is how a second cube empties another slot and a sixth coin is refused. Most effects are
 * checked straight after the call; a frame is run only where a block must first start.
 */
#include <gtest/gtest.h>

#include "board/block_holder.h"
#include "board/slot_callbacks.h"
#include "board_fixture.h"
#include "common/block_kind.h"
#include "editor/level_editor_mode_buttons.h"
#include "platform/physics/box_collider.h"
#include "play/redirect.h"
#include "scenes/block_templates.h"

namespace glissade::testing {
namespace {

class GroundSlotTest : public BoardTest {
protected:
    void SetUp() override { Start(0); }

    // The kind serves both as the index into the catalogue and as the number the slot records, so
    // the two cannot disagree here.
    void Place(int slot, int kind) { Slot(slot).AssignBlock(BlockCatalogue()[kind], kind); }
    // Only for a slot that holds an object: the pointer is dereferenced unchecked, and a slot can
    // have a kind without an object.
    engine::GameObject& Block(int slot) { return *Slot(slot).holding.get(); }
};

TEST_F(GroundSlotTest, ALaterCubeOrGoalReplacesTheEarlierOne) {
    for (int kind : {kCube, kGoal}) {
        Place(10, kind);
        engine::GameObject* first = &Block(10);
        Place(20, kind);
        EXPECT_EQ(Slot(10).holdingIndex, 0);
        EXPECT_EQ(Slot(20).holdingIndex, kind);
        // Onto its own slot: a fresh block replaces it.
        engine::GameObject* second = &Block(20);
        Place(20, kind);
        EXPECT_NE(&Block(20), second);
        EXPECT_EQ(CountKind(kind), 1);
        // No frame has run since the block was replaced, so the old object is marked for
        // destruction but can still be read through the plain pointer.
        EXPECT_TRUE(first->destroying());
    }
}

TEST_F(GroundSlotTest, TheBoardHoldsAtMostFiveCoins) {
    for (int i = 0; i < 4; ++i)
        Place(i, kCoin);
    Place(4, kCoin);
    EXPECT_EQ(CountKind(kCoin), 5);
    Place(5, kCoin);
    EXPECT_EQ(Slot(5).holdingIndex, 0);
    // A coin put onto one of the five is refused too; that slot keeps its coin.
    engine::GameObject* kept = &Block(2);
    Place(2, kCoin);
    EXPECT_EQ(&Block(2), kept);
    // Both statics must be empty again once a placement is over, refused or not, or the next count
    // of coins would start with leftovers.
    EXPECT_TRUE(GroundSlot::SlotsWithCoins->empty());
    EXPECT_TRUE(GroundSlot::ReturnCoinIndex.empty());
}

// The slots are put in mixed order because the order of writing must not matter: decoding goes up
// the slots, so 3, 7, 40, 60 and 90 use up the five coins before 120 and 150 are reached.
TEST_F(GroundSlotTest, DecodingSevenCoinsKeepsTheFiveLowestSlots) {
    CodeBuilder code;
    for (int slot : {90, 3, 150, 40, 7, 120, 60})
        code.Put(slot, kCoin);
    SlotCallbacks::GenerateLevel(code.str());
    for (int slot : {3, 7, 40, 60, 90})
        EXPECT_EQ(Slot(slot).holdingIndex, kCoin) << slot;
    for (int slot : {120, 150})
        EXPECT_EQ(Slot(slot).holdingIndex, 0) << slot;
}

TEST_F(GroundSlotTest, FourTurnsBringTheBlockBack) {
    Place(30, kOneWay);
    const engine::quat start = Block(30).transform().rotation();
    const float expectedAngles[] = {90.0f, 180.0f, -90.0f, 0.0f};
    for (int turn = 1; turn <= 4; ++turn) {
        Slot(30).RotateSlot();
        EXPECT_EQ(Slot(30).rotation, turn % 4);
        const engine::quat expected = engine::TurnAboutY(expectedAngles[turn - 1]);
        // A quaternion and its negative are the same rotation, so the absolute value of the dot
        // product is compared with 1. That also lets the third turn be given as -90 degrees rather
        // than 270.
        EXPECT_NEAR(std::abs(glm::dot(Block(30).transform().rotation(), expected)), 1.0f, 1e-5f);
    }
    EXPECT_NEAR(std::abs(glm::dot(Block(30).transform().rotation(), start)), 1.0f, 1e-5f);
}

TEST_F(GroundSlotTest, TurnsFaceTheWayTheRotationTableSays) {
    // +x of an unturned block is world +x (left on screen); a turn is clockwise on screen.
    Place(31, kDirectionChange);
    const engine::vec3 expectedRight[] = {{1, 0, 0}, {0, 0, -1}, {-1, 0, 0}, {0, 0, 1}};
    const Direction expectedFacing[] = {Direction::left, Direction::up, Direction::right,
                                        Direction::down};
    for (int r = 0; r < 4; ++r) {
        if (r > 0) Slot(31).RotateSlot();
        const engine::vec3 right = Block(31).transform().right();
        EXPECT_NEAR(glm::distance(right, expectedRight[r]), 0.0f, 1e-5f) << r;
        // The direction is checked only after a turn, which sets it at once. An unturned block
        // gets its direction in its first frame, as the next test shows.
        if (r > 0) {
            EXPECT_EQ(Block(31).GetComponent<Redirect>()->newDirection, expectedFacing[r]);
        }
    }
}

TEST_F(GroundSlotTest, ADirectionChangeNeverTurnedSendsLeft) {
    Place(32, kDirectionChange);
    driver_.Frame();
    EXPECT_EQ(Block(32).GetComponent<Redirect>()->newDirection, Direction::left);
}

// The encoder writes the kinds of all slots first and their rotations after them, so the character
// at kSlotCount is the rotation of slot 0: two turns give '2'.
TEST_F(GroundSlotTest, TurningAnEmptySlotAdvancesItsRotationForTheEncoder) {
    Slot(0).RotateSlot();
    Slot(0).RotateSlot();
    SlotCallbacks::Call();
    EXPECT_EQ(prefs().GetString("Seed")[kSlotCount], '2');
}

TEST_F(GroundSlotTest, ANewBlockInATurnedSlotIsUnturned) {
    Place(33, kDirectionChange);
    Slot(33).RotateSlot();
    Place(33, kWall);
    EXPECT_EQ(Slot(33).rotation, 0);
    EXPECT_NEAR(std::abs(glm::dot(Block(33).transform().rotation(), engine::kIdentity)), 1.0f,
                1e-6f);
}

TEST_F(GroundSlotTest, CubeCoinAndOneTimePassStandRaised) {
    for (int kind = 1; kind < kBlockKindCount; ++kind) {
        // Kinds start at 1, since 0 means empty, and each gets a slot of its own, so no block is
        // judged after replacing another.
        const int slot = 100 + kind;
        Place(slot, kind);
        const bool raised = kind == kCube || kind == kCoin || kind == kOneTimePass;
        const engine::vec3 p = Block(slot).transform().position();
        EXPECT_FLOAT_EQ(p.y, raised ? 0.5f : 0.0f) << "kind " << kind;
        EXPECT_FLOAT_EQ(p.x, SlotCentre(slot).x);
        EXPECT_FLOAT_EQ(p.z, SlotCentre(slot).z);
    }
}

TEST_F(GroundSlotTest, BlocksAreCopiesNamedAfterTheirTemplates) {
    Place(40, kWall);
    Place(41, kGoal);
    Place(42, kOneWay);
    Place(43, kOneTimePass);
    EXPECT_EQ(Block(40).name(), "Wall(Clone)");
    EXPECT_EQ(Block(41).name(), "Goal(Clone)");
    EXPECT_EQ(Block(42).name(), "OneWay(Clone)");
    EXPECT_EQ(Block(43).name(), "OneTimePass(Clone)");
}

// The kind and the object are stored separately: without a template the slot still counts as
// holding a wall, and ClearSlot has to cope with there being no object.
TEST_F(GroundSlotTest, AnEmptyTemplateLeavesTheSlotEmptyWithTheKind) {
    Slot(44).AssignBlock(nullptr, kWall);
    EXPECT_EQ(Slot(44).holdingIndex, kWall);
    EXPECT_EQ(Slot(44).holding.get(), nullptr);
    Slot(44).ClearSlot();
    EXPECT_EQ(Slot(44).holdingIndex, 0);
}

TEST_F(GroundSlotTest, SlotsKeepTheirPointerTargetOnlyOutsideGeneratedLevels) {
    for (int scene : {0, 2}) {
        Start(scene);
        auto* collider = Slot(0).GetComponent<engine::Collider>();
        ASSERT_NE(collider, nullptr);
        EXPECT_EQ(collider->enabled(), scene == 0) << "scene " << scene;
    }
}

// SetUp has already loaded a board, so this is the third. Listeners left behind by the earlier
// ones would make each count three times kSlotCount.
TEST_F(GroundSlotTest, AfterSceneLoadsOnlyTheLiveSlotsListen) {
    Start(0);
    Start(2);
    EXPECT_EQ(SlotCallbacks::CallSlot.size(), static_cast<std::size_t>(kSlotCount));
    EXPECT_EQ(GroundSlot::IsCoin.size(), static_cast<std::size_t>(kSlotCount));
    EXPECT_EQ(LevelEditorModeButtons::ClearAll.size(), static_cast<std::size_t>(kSlotCount));
}

TEST_F(GroundSlotTest, ClearAllEmptiesEverySlot) {
    Place(1, kWall);
    Place(2, kCube);
    // Slot 3 holds no block, so this shows that clearing resets the rotation of an empty slot too.
    Slot(3).RotateSlot();
    LevelEditorModeButtons::ClearAll.Raise();
    EXPECT_EQ(CountKind(0), kSlotCount);
    EXPECT_EQ(Slot(3).rotation, 0);
}

TEST_F(GroundSlotTest, TheCatalogueCopiesItsListWhenItStarts) {
    auto* holder = host_.FindObjectOfType<BlockHolder>();
    ASSERT_NE(holder, nullptr);
    EXPECT_EQ(holder->blocks, holder->blockList);
    EXPECT_EQ(holder->blocks.size(), static_cast<std::size_t>(kBlockKindCount));
}

}  // namespace
}  // namespace glissade::testing
