/*
 * Checks what switching an object, its parent or a behaviour on and off does to callbacks and
 * timed tasks, and when a behaviour that begins inactive or disabled wakes. Ticker counts its own
 * callbacks for the switching test, while the other tests compare the exact call list written by a
 * Recorder. Several frame lengths are kept below the 0.02 s fixed step so that FixedUpdate stays
 * out of those lists.
 */
#include <functional>
#include <string>
#include <vector>

#include "platform/core/host_fixture.h"
#include "platform/core/recorder.h"

namespace {

using Calls = std::vector<std::string>;

// Counts its updates, its switches on and off, and the frames its one timed task has seen.
class Ticker : public engine::Behaviour {
public:
    int updates = 0;
    int enables = 0;
    int disables = 0;
    int ticks = 0;

    void Start() override { StartTask(Tick()); }
    void Update() override { ++updates; }
    void OnEnable() override { ++enables; }
    void OnDisable() override { ++disables; }

private:
    // Waits before it counts, so the frame that runs Start adds no tick.
    engine::Task Tick() {
        for (;;) {
            co_await engine::WaitOneFrame{};
            ++ticks;
        }
    }
};

struct Switch {
    const char* name;
    std::function<void(engine::GameObject& parent, engine::GameObject& self, Ticker&, bool on)>
        apply;
};

// Three ways to stop the same Ticker, which must all look alike from its side. Each entry acts on
// the one argument it needs and ignores the others.
const Switch kSwitches[] = {
    {"the object", [](auto&, auto& self, auto&, bool on) { self.SetActive(on); }},
    {"the behaviour", [](auto&, auto&, auto& ticker, bool on) { ticker.setEnabled(on); }},
    {"the parent", [](auto& parent, auto&, auto&, bool on) { parent.SetActive(on); }},
};

TEST_F(HostTest, SwitchingOffStopsUpdatesAndTasksAndSwitchingOnDoesNotRestartTasks) {
    for (const Switch& s : kSwitches) {
        SCOPED_TRACE(s.name);
        auto& parent = engine::CreateObject("Parent");
        auto& self = engine::CreateObject("Self", &parent.transform());
        auto& ticker = self.AddComponent<Ticker>();
        driver.Frames(3);
        ASSERT_EQ(ticker.updates, 3);
        // The task starts in the first frame and resumes in the second and third, so it is one
        // behind the updates.
        ASSERT_EQ(ticker.ticks, 2);

        s.apply(parent, self, ticker, false);
        // OnDisable has already run by the time the switch returns, with no frame in between.
        EXPECT_EQ(ticker.disables, 1);
        driver.Frames(3);
        EXPECT_EQ(ticker.updates, 3);
        EXPECT_EQ(ticker.ticks, 2);
        // The task is removed, not paused: the host holds none at all.
        EXPECT_EQ(host.tasks().size(), 0u);

        s.apply(parent, self, ticker, true);
        // One call from the creation and one from switching back on.
        EXPECT_EQ(ticker.enables, 2);
        driver.Frames(3);
        EXPECT_EQ(ticker.updates, 6);
        // Start does not run a second time, so nothing starts the task again and the count stays
        // at 2 while updates go on to 6.
        EXPECT_EQ(ticker.ticks, 2);
        engine::Destroy(parent);
        // Destruction waits for the end of a frame, so this one clears the objects away before the
        // next switch is tried.
        driver.Frame();
    }
}

TEST_F(HostTest, ABehaviourOfAnInactiveObjectAwakesWhenTheObjectFirstBecomesActive) {
    auto& parent = engine::CreateObject("Parent");
    parent.SetActive(false);
    auto& child = engine::CreateObject("Child", &parent.transform());
    child.AddComponent<Recorder>(calls, "Child");
    // Two frames of 0.005 s leave 0.01 s towards the next fixed step. The 0.005 s frame below
    // brings that to 0.015 s, under the 0.02 s needed.
    driver.Frames(2, 0.005f);
    EXPECT_EQ(TakeCalls(), Calls{});

    parent.SetActive(true);
    EXPECT_EQ(TakeCalls(), (Calls{"Child.Awake", "Child.OnEnable"}));
    host.RunFrame(0.005f);  // still short of a fixed step
    EXPECT_EQ(TakeCalls(), (Calls{"Child.Start", "Child.Update", "Child.LateUpdate"}));

    // Awake and Start belong to the first activation only; later switches bring just this pair.
    parent.SetActive(false);
    parent.SetActive(true);
    EXPECT_EQ(TakeCalls(), (Calls{"Child.OnDisable", "Child.OnEnable"}));
}

TEST_F(HostTest, AnObjectBuiltInactiveAwakesWhenActivated) {
    const engine::Template hidden{"Hidden", [&](engine::GameObject& root) {
                                      root.AddComponent<Recorder>(calls, "Hidden");
                                      // The recorder is added while the root is still active, yet
                                      // it does not awake, because waking waits until the recipe
                                      // is done.
                                      root.SetActive(false);
                                  }};
    auto& object = host.Place(hidden);
    driver.Frame();
    EXPECT_EQ(TakeCalls(), Calls{});

    object.SetActive(true);
    EXPECT_EQ(TakeCalls(), (Calls{"Hidden.Awake", "Hidden.OnEnable"}));
}

TEST_F(HostTest, AnExistingObjectActivatedByARecipeAwakesWhenTheBuildEnds) {
    auto& panel = engine::CreateObject("Panel");
    panel.SetActive(false);
    panel.AddComponent<Recorder>(calls, "Panel");
    const engine::Template opener{"Opener", [&](engine::GameObject&) { panel.SetActive(true); }};

    host.Place(opener);
    // The calls are there once Place returns, before any frame has run.
    EXPECT_EQ(TakeCalls(), (Calls{"Panel.Awake", "Panel.OnEnable"}));
    host.RunFrame(0.01f);
    EXPECT_EQ(TakeCalls(), (Calls{"Panel.Start", "Panel.Update", "Panel.LateUpdate"}));
}

TEST_F(HostTest, ADisabledBehaviourAwakesButDoesNotStartUntilEnabled) {
    const engine::Template tmpl{"Off", [&](engine::GameObject& root) {
                                    root.AddComponent<Recorder>(calls, "Off").setEnabled(false);
                                }};
    auto& recorder = *host.Place(tmpl).GetComponent<Recorder>();
    // A whole fixed step passes here, and still the disabled behaviour gets neither Start nor
    // FixedUpdate.
    host.RunFrame(0.02f);
    EXPECT_EQ(TakeCalls(), Calls{"Off.Awake"});

    recorder.setEnabled(true);
    host.RunFrame(0.01f);
    EXPECT_EQ(TakeCalls(), (Calls{"Off.OnEnable", "Off.Start", "Off.Update", "Off.LateUpdate"}));
}

}  // namespace
