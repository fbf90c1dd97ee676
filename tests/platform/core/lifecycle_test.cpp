/*
 * Fixes the order of the phases within a frame and the number of fixed steps a frame runs.
 * Recorders on several objects, the draw hook and the scene event all write to one list, so a
 * single comparison covers the order between them. The later tests check the step accumulator and
 * when Awake and Start run for objects built from a recipe or made in mid-frame.
 */
#include <string>
#include <vector>

#include "platform/core/host_fixture.h"
#include "platform/core/recorder.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/rigidbody.h"

namespace {

using engine::vec3;
using Calls = std::vector<std::string>;

// A recorder that also notes the timed-task phases: one task per frame, one per frame's end.
class TaskRecorder : public Recorder {
public:
    using Recorder::Recorder;

    void Start() override {
        Recorder::Start();
        StartTask(EachFrame());
        StartTask(EachEndOfFrame());
    }

private:
    // Waits before its first note, so it stays silent in the frame that starts it.
    engine::Task EachFrame() {
        for (;;) {
            co_await engine::WaitOneFrame{};
            Note("task");
        }
    }
    // Unlike the task above, this one is already heard in the frame that starts it, since that
    // frame's end is still to come.
    engine::Task EachEndOfFrame() {
        for (;;) {
            co_await engine::WaitForEndOfFrame{};
            Note("endOfFrame");
        }
    }
};

TEST_F(HostTest, FrameRunsEveryPhaseInOrder) {
    // Owns the subscription below, so it has to stay alive for as long as scene loads are to be
    // noted.
    engine::LifetimeOwner listener;
    host.scenes().sceneLoaded.Subscribe(listener, [&](int index) {
        calls.push_back("sceneLoaded(" + std::to_string(index) + ")");
    });
    host.SetDrawHook([&] { calls.push_back("draw"); });
    host.scenes().Register(0, "First", [&] {
        // A moves 0.1 per fixed step and overlaps T after its first step.
        auto& a = engine::CreateObject("A");
        a.AddComponent<TaskRecorder>(calls, "A");
        // At 5 units a second a 0.02 s step moves A by 0.1. The distance to T falls from 1.05 to
        // 0.95, below the 1.0 at which two unit boxes touch, so the trigger call comes between the
        // two fixed steps.
        a.AddComponent<engine::Rigidbody>().setVelocity({5.0f, 0.0f, 0.0f});
        a.AddComponent<engine::BoxCollider>(vec3(0.0f), vec3(1.0f), false);
        auto& t = engine::CreateObject("T");
        t.transform().setPosition({1.05f, 0.0f, 0.0f});
        t.AddComponent<engine::BoxCollider>(vec3(0.0f), vec3(1.0f), true);
        engine::CreateObject("B").AddComponent<Recorder>(calls, "B");
    });
    host.scenes().Register(1, "Second",
                           [&] { engine::CreateObject("C").AddComponent<Recorder>(calls, "C"); });

    host.LoadSceneNow(0);
    EXPECT_EQ(TakeCalls(),
              (Calls{"A.Awake", "A.OnEnable", "B.Awake", "B.OnEnable", "sceneLoaded(0)"}));

    host.RunFrame(0.05f);  // two fixed steps, 0.01 s carried over
    EXPECT_EQ(TakeCalls(),
              (Calls{"A.Start", "B.Start", "A.FixedUpdate", "B.FixedUpdate", "A.OnTriggerEnter(T)",
                     "A.FixedUpdate", "B.FixedUpdate", "A.Update", "B.Update", "A.LateUpdate",
                     "B.LateUpdate", "draw", "A.endOfFrame"}));

    // B is marked before the frame begins, so it gets no more updates, but its teardown still
    // waits for the frame's end.
    engine::Destroy(*engine::FindObject("B"));
    // Load only asks for the scene. The running frame finishes first, then B goes, then the old
    // scene, and C awakes before sceneLoaded is raised.
    host.scenes().Load(1);
    host.RunFrame(0.01f);  // the carried 0.01 s completes one fixed step
    EXPECT_EQ(TakeCalls(), (Calls{"A.FixedUpdate", "A.Update", "A.task", "A.LateUpdate", "draw",
                                  "A.endOfFrame", "B.OnDisable", "B.OnDestroy", "A.OnDisable",
                                  "A.OnDestroy", "C.Awake", "C.OnEnable", "sceneLoaded(1)"}));

    // A's tasks ended with A, so neither of their notes appears in this frame.
    host.RunFrame(0.005f);  // no fixed step
    EXPECT_EQ(TakeCalls(), (Calls{"C.Start", "C.Update", "C.LateUpdate", "draw"}));
}

// Counts the fixed steps of each frame.
class StepCounter : public engine::Behaviour {
public:
    int steps = 0;
    void FixedUpdate() override { ++steps; }
};

TEST_F(HostTest, FixedStepsComeFromAnAccumulator) {
    struct Case {
        float frame;
        int steps;
    };
    // Each frame adds to what the previous frames left over.
    const Case cases[] = {{0.05f, 2},  {0.01f, 1}, {0.03f, 1}, {0.005f, 0},
                          {0.015f, 1}, {0.0f, 0},  {0.1f, 5}};
    auto& counter = engine::CreateObject("Counter").AddComponent<StepCounter>();
    for (const Case& c : cases) {
        counter.steps = 0;
        host.RunFrame(c.frame);
        EXPECT_EQ(counter.steps, c.steps) << "frame of " << c.frame << " s";
    }
}

TEST(FixedStepTest, SteadyFramesGiveTheStepsTheirTimeAdmits) {
    struct Case {
        float frame;
        int frames;
        int steps;
    };
    // Float drift must neither drop nor add a step when frames fit the step exactly.
    const Case cases[] = {{engine::Clock::kFixedStep, 1000, 1000},
                          {1.0f / 60.0f, 600, 500},
                          {1.0f / 30.0f, 300, 500}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.frames << " frames of " << c.frame << " s");
        // A fresh host for each case, so no time is carried over from the one before.
        engine::Host host;
        auto& counter = engine::CreateObject("Counter").AddComponent<StepCounter>();
        engine::HeadlessDriver(host).Frames(c.frames, c.frame);
        EXPECT_EQ(counter.steps, c.steps);
    }
}

// Notes in Awake the fields a recipe sets after adding it, and where its object stands.
class Configured : public engine::Behaviour {
public:
    int speed = 1;
    int speedAtAwake = 0;
    vec3 positionAtAwake{0.0f};
    engine::quat rotationAtAwake{engine::kIdentity};
    void Awake() override {
        speedAtAwake = speed;
        positionAtAwake = transform().position();
        rotationAtAwake = transform().rotation();
    }
};

TEST_F(HostTest, BuildsWakeTheirObjectsOnlyWhenTheRecipeIsDone) {
    const engine::Template tmpl{"Mover", [](engine::GameObject& root) {
                                    root.AddComponent<Configured>().speed = 7;
                                    auto& child = engine::CreateObject("Wheel", &root.transform());
                                    child.AddComponent<Configured>().speed = 3;
                                }};
    const engine::quat turn = engine::TurnAboutY(90.0f);
    auto& root = engine::Instantiate(tmpl, {2.0f, 0.0f, 1.0f}, turn);
    auto* own = root.GetComponent<Configured>();
    auto* wheel = root.transform().Find("Wheel")->gameObject().GetComponent<Configured>();
    EXPECT_EQ(own->speedAtAwake, 7);
    EXPECT_EQ(wheel->speedAtAwake, 3);
    EXPECT_EQ(own->positionAtAwake, vec3(2.0f, 0.0f, 1.0f));
    // The wheel has no offset of its own, so its world position and rotation are the root's.
    // Seeing them in Awake shows that the root was placed before anything awoke.
    EXPECT_EQ(wheel->positionAtAwake, vec3(2.0f, 0.0f, 1.0f));
    EXPECT_EQ(own->rotationAtAwake, turn);
    EXPECT_EQ(wheel->rotationAtAwake, turn);
}

TEST_F(HostTest, StartRunsOnceBeforeTheFirstUpdateOfObjectsMadeMidFrame) {
    // A spawner creates an object in its Update; the new one starts in the next frame.
    class Spawner : public engine::Behaviour {
    public:
        explicit Spawner(Calls& calls) : calls_(calls) {}
        void Update() override {
            // Without this guard every frame would add another object and more calls to the list.
            if (spawned_) return;
            spawned_ = true;
            engine::CreateObject("Late").AddComponent<Recorder>(calls_, "Late");
        }

    private:
        Calls& calls_;
        bool spawned_ = false;
    };
    engine::CreateObject("Spawner").AddComponent<Spawner>(calls);

    host.RunFrame(0.02f);
    // Awake and OnEnable run inside CreateObject. Even LateUpdate, which comes later in the same
    // frame, passes the new object by until it has started.
    EXPECT_EQ(TakeCalls(), (Calls{"Late.Awake", "Late.OnEnable"}));
    // At 0.02 s this frame holds one whole fixed step, which shows Start running ahead of
    // FixedUpdate as well.
    host.RunFrame(0.02f);
    EXPECT_EQ(TakeCalls(),
              (Calls{"Late.Start", "Late.FixedUpdate", "Late.Update", "Late.LateUpdate"}));
}

}  // namespace
