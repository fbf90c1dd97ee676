/*
 * Moves a cube through and into boxes and compares the full list of trigger callbacks, with their
 * order and frame numbers, against what is expected. A logging component on the objects appends a
 * line per callback to a shared list, and the driver advances the host one fixed step per frame.
 * The tests cover entering and leaving, the order within one step, triggers on child objects, and
 * pairs that end because one side is switched off or destroyed.
 */
#include <functional>
#include <string>
#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/host_fixture.h"
#include "platform/physics/physics_scene.h"

namespace {

using engine::vec3;
using Calls = std::vector<std::string>;

// Notes "<object>.enter(<other>)@<frame>" and the like for each trigger callback.
class TriggerLog : public engine::Behaviour {
public:
    // Keeps a reference, so the list has to outlive the component.
    explicit TriggerLog(Calls& calls) : calls_(calls) {}
    void OnTriggerEnter(engine::Collider& other) override { Note("enter", other); }
    void OnTriggerExit(engine::Collider& other) override { Note("exit", other); }

private:
    // The name in brackets is that of the object carrying the other collider, so a child's
    // collider is noted under the child's name, not its body's.
    void Note(const char* what, engine::Collider& other) {
        calls_.push_back(gameObject().name() + "." + what + "(" + other.gameObject().name() + ")@" +
                         std::to_string(engine::Time().frameCount()));
    }
    Calls& calls_;
};

// One fixed step per frame from here on.
constexpr float kStep = engine::Clock::kFixedStep;

class TriggerTest : public HostTest {
protected:
    // Returns the object it was given, so a builder call can be wrapped in place.
    engine::GameObject& Logged(engine::GameObject& object) {
        object.AddComponent<TriggerLog>(calls);
        return object;
    }
};

// At speed 5 the cube covers 0.1 a step. Its leading face goes from 0.5 to the gate's 1.5 in 10
// steps and its trailing face from -0.5 to 2.5 in 30. Faces that merely touch do not count as
// overlapping: hence enter at 11 but exit at 30.
TEST_F(TriggerTest, EnterAndExitComeOncePerTransitionToBothObjects) {
    // The cube's leading face reaches the gate's near face in step 10 and crosses it in step 11;
    // its trailing face reaches the far face in step 30.
    auto& cube = Logged(MakeBody("Cube", {0, 0.5f, 0}, {5, 0, 0}));
    Logged(MakeBox("Gate", {2, 0.5f, 0}, vec3(1), true, 2));
    driver.Frames(40, kStep);
    EXPECT_EQ(TakeCalls(), (Calls{"Cube.enter(Gate)@11", "Gate.enter(Cube)@11",
                                  "Cube.exit(Gate)@30", "Gate.exit(Cube)@30"}));

    // The cube turns back at x 4, so the same distances give 40 + 11 and 40 + 30.
    cube.GetComponent<engine::Rigidbody>()->setVelocity({-5, 0, 0});
    driver.Frames(40, kStep);
    EXPECT_EQ(TakeCalls(), (Calls{"Cube.enter(Gate)@51", "Gate.enter(Cube)@51",
                                  "Cube.exit(Gate)@70", "Gate.exit(Cube)@70"}));
}

// After 20 steps the leading face is at 2.5, past the 2.45 where Late and Early begin (it was at
// 2.4 a step before), and the trailing face is at 1.5, where Old ends. Late is made first and
// Early last, so the expected order follows creation and not the names.
TEST_F(TriggerTest, TransitionsOfOneStepComeExitsFirstThenInCreationOrder) {
    // In step 20 the cube leaves Old and enters Late and Early at once.
    Logged(MakeBox("Late", {2.95f, 0.5f, 0}, vec3(1), true));
    Logged(MakeBody("Cube", {0, 0.5f, 0}, {5, 0, 0}));
    Logged(MakeBox("Old", {1, 0.5f, 0}, vec3(1), true));
    Logged(MakeBox("Early", {2.95f, 0.5f, 0}, vec3(1), true));
    driver.Frames(20, kStep);
    EXPECT_EQ(TakeCalls(), (Calls{"Cube.enter(Old)@1", "Old.enter(Cube)@1", "Cube.exit(Old)@20",
                                  "Old.exit(Cube)@20", "Late.enter(Cube)@20", "Cube.enter(Late)@20",
                                  "Cube.enter(Early)@20", "Early.enter(Cube)@20"}));
}

TEST_F(TriggerTest, ATriggerOnAChildOfABodyReportsToTheChildAndTheBody) {
    // The sensor reaches half a unit ahead of the cube, into a wall that the cube stops at.
    auto& cube = Logged(MakeBody("Cube", {0, 0.5f, 0}, {5, 0, 0}));
    auto& sensor = Logged(engine::CreateObject("Sensor", &cube.transform()));
    // The sensor spans 0 to 1 ahead of the cube's centre and meets the wall's face at 1.5 after 5
    // steps, so it enters in step 6. The cube's own face gets there in step 10 and stops with its
    // centre at 1.
    sensor.AddComponent<engine::BoxCollider>(vec3(0.5f, 0, 0), vec3(1, 0.5f, 0.5f), true);
    Logged(MakeBox("Wall", {2, 0.5f, 0}, vec3(1)));
    driver.Frames(20, kStep);
    EXPECT_EQ(TakeCalls(),
              (Calls{"Sensor.enter(Wall)@6", "Cube.enter(Wall)@6", "Wall.enter(Sensor)@6"}));
    EXPECT_NEAR(cube.transform().position().x, 1.0f, 1e-4f);
}

// Ways to take one side of an overlapping pair out of physics.
struct Removal {
    const char* name;
    std::function<void(engine::GameObject& cube, engine::GameObject& gate)> apply;
};

const Removal kRemovals[] = {
    {"gate collider disabled",
     [](auto&, auto& gate) {
         // The parameter is auto, so its type is dependent and the template keyword is needed for
         // the angle bracket to be read as a template argument list.
         gate.template GetComponent<engine::BoxCollider>()->setEnabled(false);
     }},
    {"gate deactivated", [](auto&, auto& gate) { gate.SetActive(false); }},
    {"gate destroyed", [](auto&, auto& gate) { engine::Destroy(gate); }},
    {"cube deactivated", [](auto& cube, auto&) { cube.SetActive(false); }},
    {"cube destroyed", [](auto& cube, auto&) { engine::Destroy(cube); }},
};

TEST(TriggerRemovalTest, ACollisionPairEndsSilentlyWhenOneSideIsSwitchedOffOrDestroyed) {
    for (const Removal& r : kRemovals) {
        SCOPED_TRACE(r.name);
        // Declared before the host, so it is still there when the host and the logging components
        // are taken down.
        Calls calls;
        engine::Host host;
        engine::HeadlessDriver driver(host);
        auto& cube = MakeBody("Cube", {0, 0.5f, 0}, {5, 0, 0});
        cube.AddComponent<TriggerLog>(calls);
        auto& gate = MakeBox("Gate", {1, 0.5f, 0}, vec3(1), true);
        gate.AddComponent<TriggerLog>(calls);
        driver.Frames(3, kStep);
        ASSERT_EQ(calls, (Calls{"Cube.enter(Gate)@1", "Gate.enter(Cube)@1"}));

        r.apply(cube, gate);
        // Left alone, the cube would leave the gate at frame 20. Running on to frame 33 gives a
        // wrong exit time to show up.
        driver.Frames(30, kStep);
        EXPECT_EQ(calls, (Calls{"Cube.enter(Gate)@1", "Gate.enter(Cube)@1"}));
    }
}

TEST_F(TriggerTest, ASwitchedOnColliderThatOverlapsEntersAgain) {
    Logged(MakeBody("Cube", {0, 0.5f, 0}, {0, 0, 0}));
    auto& gate = Logged(MakeBox("Gate", {0.5f, 0.5f, 0}, vec3(1), true));
    auto& collider = *gate.GetComponent<engine::BoxCollider>();
    driver.Frames(2, kStep);
    // Switching off sends no exit but does forget the pair. That is why the same overlap counts as
    // new in frame 5, although neither object has moved.
    collider.setEnabled(false);
    driver.Frames(2, kStep);
    collider.setEnabled(true);
    driver.Frames(2, kStep);
    EXPECT_EQ(TakeCalls(), (Calls{"Cube.enter(Gate)@1", "Gate.enter(Cube)@1", "Cube.enter(Gate)@5",
                                  "Gate.enter(Cube)@5"}));
}

TEST_F(TriggerTest, AnObjectMarkedForDestructionGetsNoTriggerCallbacks) {
    Logged(MakeBody("Cube", {0, 0.5f, 0}, {5, 0, 0}));
    auto& gate = Logged(MakeBox("Gate", {1, 0.5f, 0}, vec3(1), true));
    // Destroyed before the first frame, in which the two would have begun to overlap. The cube is
    // told nothing either.
    engine::Destroy(gate);
    driver.Frames(5, kStep);
    EXPECT_EQ(TakeCalls(), Calls{});
}

}  // namespace
