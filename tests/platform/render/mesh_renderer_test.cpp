/*
 * Checks that a MeshRenderer's kept switchedOn() state follows each thing that can turn it off:
 * the renderer itself, its object, its parent, and a move to another parent. The fixture hangs a
 * renderer on a child object, and one parameterised test runs each pair of off and on actions
 * against it. After both steps the kept state is compared with isActiveAndEnabled(). A separate
 * test covers a renderer that is added when its parent is already off.
 */
#include "platform/render/mesh_renderer.h"

#include "platform/core/host_fixture.h"

namespace {

// Whether a renderer is switched on is kept as things switch rather than read up the parents
// each frame; a switch it misses would leave a block drawn after it went, or never drawn.
class MeshRendererTest : public HostTest {
public:
    // The members below are initialised before this body runs, so both objects exist when they are
    // linked. They are public because the switch functions, which are not members, reach into the
    // fixture.
    MeshRendererTest() {
        child.transform().SetParent(&parent.transform());
        renderer = &child.AddComponent<engine::MeshRenderer>(
            "wall", std::make_shared<engine::Material>("Palette"));
    }

    engine::GameObject& parent = engine::CreateObject("Parent");
    engine::GameObject& child = engine::CreateObject("Child");
    engine::MeshRenderer* renderer = nullptr;
};

// One way to switch the renderer off and on again. The lambdas used for it capture nothing, so
// they convert to plain function pointers and get the fixture as an argument.
struct Switch {
    const char* what;
    void (*off)(MeshRendererTest&);
    void (*on)(MeshRendererTest&);
};

class MeshRendererSwitchTest : public MeshRendererTest,
                               public ::testing::WithParamInterface<Switch> {};

TEST_P(MeshRendererSwitchTest, FollowsTheSwitchBothWays) {
    ASSERT_TRUE(renderer->switchedOn());
    GetParam().off(*this);
    EXPECT_FALSE(renderer->switchedOn());
    // Comparing the two answers catches a kept state that has drifted away from the object's real
    // one.
    EXPECT_EQ(renderer->switchedOn(), renderer->isActiveAndEnabled());
    GetParam().on(*this);
    EXPECT_TRUE(renderer->switchedOn());
    EXPECT_EQ(renderer->switchedOn(), renderer->isActiveAndEnabled());
}

INSTANTIATE_TEST_SUITE_P(
    Switches, MeshRendererSwitchTest,
    ::testing::Values(
        Switch{"renderer", [](MeshRendererTest& fixture) { fixture.renderer->setEnabled(false); },
               [](MeshRendererTest& fixture) { fixture.renderer->setEnabled(true); }},
        Switch{"object", [](MeshRendererTest& fixture) { fixture.child.SetActive(false); },
               [](MeshRendererTest& fixture) { fixture.child.SetActive(true); }},
        Switch{"parent", [](MeshRendererTest& fixture) { fixture.parent.SetActive(false); },
               [](MeshRendererTest& fixture) { fixture.parent.SetActive(true); }},
        Switch{"moved under an object switched off",
               [](MeshRendererTest& fixture) {
                   engine::GameObject& off = engine::CreateObject("Off");
                   off.SetActive(false);
                   // Nothing is switched on the child itself here; only its new parent is off. The
                   // matching step makes the child a root object and does not return it to its
                   // first parent.
                   fixture.child.transform().SetParent(&off.transform());
               },
               [](MeshRendererTest& fixture) { fixture.child.transform().SetParent(nullptr); }}),
    [](const ::testing::TestParamInfo<Switch>& switchInfo) {
        std::string name = switchInfo.param.what;
        // Test names may not contain spaces, so "moved under an object switched off" becomes one
        // long word.
        std::erase(name, ' ');
        return name;
    });

TEST_F(MeshRendererTest, ARendererAddedUnderAnObjectSwitchedOffStartsOff) {
    parent.SetActive(false);
    engine::GameObject& other = engine::CreateObject("Other");
    other.transform().SetParent(&parent.transform());
    auto& added = other.AddComponent<engine::MeshRenderer>(
        "wall", std::make_shared<engine::Material>("Palette"));
    // No switch happens after the renderer is added, so its first state has to come from the
    // parent as it is at that moment.
    EXPECT_FALSE(added.switchedOn());
    parent.SetActive(true);
    EXPECT_TRUE(added.switchedOn());
}

}  // namespace
