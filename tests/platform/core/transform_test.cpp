/*
 * Pins down the rotation convention and the parent-child arithmetic of transforms. World placement
 * comes from local scale, then rotation, then translation, applied up the chain of parents. The
 * tests set values on one level and read world values on another, after moves and after changes of
 * parent, to a tolerance that absorbs float rounding in the rotations.
 */
#include "platform/core/host_fixture.h"

namespace {

using engine::quat;
using engine::vec3;

void ExpectNear(vec3 actual, vec3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-5f);
    EXPECT_NEAR(actual.y, expected.y, 1e-5f);
    EXPECT_NEAR(actual.z, expected.z, 1e-5f);
}

// A turn by angle a maps (x, z) to (x cos a + z sin a, z cos a - x sin a). At 90 degrees x
// therefore goes to -z and z goes to x, and points on the Y axis stay put.
TEST(TurnAboutYTest, APositiveQuarterTurnMapsXToMinusZ) {
    struct Case {
        float degrees;
        vec3 from;
        vec3 to;
    };
    const Case cases[] = {
        {90.0f, {1, 0, 0}, {0, 0, -1}},  {90.0f, {0, 0, -1}, {-1, 0, 0}},
        {90.0f, {0, 0, 1}, {1, 0, 0}},   {-90.0f, {1, 0, 0}, {0, 0, 1}},
        {180.0f, {1, 0, 0}, {-1, 0, 0}}, {90.0f, {0, 1, 0}, {0, 1, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.degrees << " degrees");
        ExpectNear(engine::TurnAboutY(c.degrees) * c.from, c.to);
    }
}

TEST_F(HostTest, AChildFollowsItsParentsPositionRotationAndScale) {
    auto& parent = engine::CreateObject("Parent");
    auto& child = engine::CreateObject("Child", &parent.transform());
    child.transform().setLocalPosition({1, 0, 0});
    child.transform().setLocalRotation(engine::TurnAboutY(90.0f));
    ExpectNear(child.transform().position(), {1, 0, 0});

    parent.transform().setPosition({2, 0, 3});
    parent.transform().setRotation(engine::TurnAboutY(90.0f));
    parent.transform().setLocalScale(vec3(2.0f));
    // The child's offset (1, 0, 0) is scaled to (2, 0, 0), turned to (0, 0, -2) and moved by (2,
    // 0, 3), which gives (2, 0, 1).
    ExpectNear(child.transform().position(), {2, 0, 1});
    // Two quarter turns add up to a half turn, so forward, which is +z when unrotated, points
    // along -z.
    ExpectNear(child.transform().forward(), {0, 0, -1});
    ExpectNear(child.transform().rotation() * vec3(1, 0, 0), {-1, 0, 0});
    ExpectNear(child.transform().InverseTransformPoint(child.transform().position()), {0, 0, 0});
}

TEST_F(HostTest, MovingAnAncestorMovesEveryDescendantAlreadyRead) {
    auto& root = engine::CreateObject("Root");
    auto& middle = engine::CreateObject("Middle", &root.transform());
    auto& leaf = engine::CreateObject("Leaf", &middle.transform());
    leaf.transform().setLocalPosition({0, 0, 1});
    // Reads the leaf before the moves, so a world position remembered from this read would show up
    // as stale below.
    ExpectNear(leaf.transform().position(), {0, 0, 1});

    root.transform().setPosition({5, 0, 0});
    ExpectNear(root.transform().position(), {5, 0, 0});
    // The second move comes after reading the root alone. The leaf has not been read since the
    // first move and must still pick up the second one.
    root.transform().setPosition({6, 0, 0});
    ExpectNear(leaf.transform().position(), {6, 0, 1});
    middle.transform().setLocalPosition({0, 1, 0});
    ExpectNear(leaf.transform().position(), {6, 1, 1});
}

// By default SetParent recomputes the local values so that the world placement holds; passing
// false keeps the local values and lets the object jump. For Local, (1, 0, 1) turned by 90 degrees
// is (1, 0, -1), and adding the holder's (3, 0, 0) gives (4, 0, -1).
TEST_F(HostTest, SetParentKeepsTheWorldPlacementOrTheLocalOneAsAsked) {
    auto& holder = engine::CreateObject("Holder");
    holder.transform().setPosition({3, 0, 0});
    holder.transform().setRotation(engine::TurnAboutY(90.0f));
    auto& kept = engine::CreateObject("Kept");
    kept.transform().setPosition({1, 0, 1});
    auto& local = engine::CreateObject("Local");
    local.transform().setPosition({1, 0, 1});

    kept.transform().SetParent(&holder.transform());
    local.transform().SetParent(&holder.transform(), false);
    ExpectNear(kept.transform().position(), {1, 0, 1});
    ExpectNear(kept.transform().rotation() * vec3(1, 0, 0), {1, 0, 0});
    ExpectNear(local.transform().localPosition(), {1, 0, 1});
    ExpectNear(local.transform().position(), {4, 0, -1});

    kept.transform().SetParent(nullptr);
    ExpectNear(kept.transform().position(), {1, 0, 1});
    // Detaching Kept also takes it off the holder's list of children, which leaves just Local.
    EXPECT_EQ(holder.transform().childCount(), 1);
}

TEST_F(HostTest, FindLooksUpADirectChildByName) {
    auto& board = engine::CreateObject("Board");
    auto& slot = engine::CreateObject("Slot", &board.transform());
    engine::CreateObject("Block", &slot.transform());
    EXPECT_EQ(board.transform().Find("Slot"), &slot.transform());
    // Block is a grandchild of the board, and the search does not go below direct children.
    EXPECT_EQ(board.transform().Find("Block"), nullptr);
    EXPECT_EQ(board.transform().Find("Missing"), nullptr);
    EXPECT_EQ(&slot.transform().Find("Block")->root(), &board.transform());
}

}  // namespace
