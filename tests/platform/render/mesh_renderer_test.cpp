#include "platform/render/mesh_renderer.h"

#include "platform/core/host_fixture.h"

namespace {

// Whether a renderer is switched on is kept as things switch rather than read up the parents
// each frame; a switch it misses would leave a block drawn after it went, or never drawn.
class MeshRendererTest : public HostTest {
public:
    MeshRendererTest() {
        child.transform().SetParent(&parent.transform());
        renderer = &child.AddComponent<engine::MeshRenderer>(
            "wall", std::make_shared<engine::Material>("Palette"));
    }

    engine::GameObject& parent = engine::CreateObject("Parent");
    engine::GameObject& child = engine::CreateObject("Child");
    engine::MeshRenderer* renderer = nullptr;
};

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
    EXPECT_EQ(renderer->switchedOn(), renderer->isActiveAndEnabled());
    GetParam().on(*this);
    EXPECT_TRUE(renderer->switchedOn());
    EXPECT_EQ(renderer->switchedOn(), renderer->isActiveAndEnabled());
}

INSTANTIATE_TEST_SUITE_P(
    Switches, MeshRendererSwitchTest,
    ::testing::Values(Switch{"renderer", [](MeshRendererTest& t) { t.renderer->setEnabled(false); },
                             [](MeshRendererTest& t) { t.renderer->setEnabled(true); }},
                      Switch{"object", [](MeshRendererTest& t) { t.child.SetActive(false); },
                             [](MeshRendererTest& t) { t.child.SetActive(true); }},
                      Switch{"parent", [](MeshRendererTest& t) { t.parent.SetActive(false); },
                             [](MeshRendererTest& t) { t.parent.SetActive(true); }},
                      Switch{"moved under an object switched off",
                             [](MeshRendererTest& t) {
                                 engine::GameObject& off = engine::CreateObject("Off");
                                 off.SetActive(false);
                                 t.child.transform().SetParent(&off.transform());
                             },
                             [](MeshRendererTest& t) { t.child.transform().SetParent(nullptr); }}),
    [](const ::testing::TestParamInfo<Switch>& info) {
        std::string name = info.param.what;
        std::erase(name, ' ');
        return name;
    });

TEST_F(MeshRendererTest, ARendererAddedUnderAnObjectSwitchedOffStartsOff) {
    parent.SetActive(false);
    engine::GameObject& other = engine::CreateObject("Other");
    other.transform().SetParent(&parent.transform());
    auto& added = other.AddComponent<engine::MeshRenderer>(
        "wall", std::make_shared<engine::Material>("Palette"));
    EXPECT_FALSE(added.switchedOn());
    parent.SetActive(true);
    EXPECT_TRUE(added.switchedOn());
}

}  // namespace
