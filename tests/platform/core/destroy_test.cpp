/*
 * Pins down what happens between a call to Destroy and the end of that frame. The mark takes
 * effect at once: the object and its children can no longer be found and get no further updates.
 * Teardown and removal from the host come at the frame's end, children before their parent. The
 * tests read this from the shared call list and from the size of the host's object list.
 */
#include <string>
#include <vector>

#include "platform/core/host_fixture.h"
#include "platform/core/recorder.h"

namespace {

using Calls = std::vector<std::string>;

// Destroys its object from its Update and notes whether the object can still be found.
class SelfDestroyer : public Recorder {
public:
    using Recorder::Recorder;

    void Start() override {
        Recorder::Start();
        StartTask(AtEndOfFrame());
    }
    void Update() override {
        Recorder::Update();
        // The object outlives this call, so using gameObject() and Note on the next line is still
        // valid.
        engine::Destroy(gameObject());
        Note(engine::FindObject(gameObject().name()) ? "found" : "notFound");
    }

private:
    engine::Task AtEndOfFrame() {
        for (;;) {
            co_await engine::WaitForEndOfFrame{};
            Note("endOfFrame");
        }
    }
};

TEST_F(HostTest, DestroyIsDeferredToTheEndOfTheFrameAndEndsEveryCallback) {
    auto& doomed = engine::CreateObject("Doomed");
    doomed.AddComponent<SelfDestroyer>(calls, "Doomed");
    engine::CreateObject("Child", &doomed.transform()).AddComponent<Recorder>(calls, "Child");
    engine::CreateObject("Other").AddComponent<Recorder>(calls, "Other");
    // Drops the Awake and OnEnable calls made while the objects were created.
    calls.clear();

    // The missing calls matter as much as those listed. Child has no Update, as its parent was
    // marked before its turn came, and Doomed has neither LateUpdate nor endOfFrame although its
    // task was started.
    host.RunFrame(0.005f);
    EXPECT_EQ(TakeCalls(),
              (Calls{"Doomed.Start", "Child.Start", "Other.Start", "Doomed.Update",
                     "Doomed.notFound", "Other.Update", "Other.LateUpdate", "Child.OnDisable",
                     "Child.OnDestroy", "Doomed.OnDisable", "Doomed.OnDestroy"}));
    EXPECT_EQ(engine::FindObject("Other")->name(), "Other");
    EXPECT_EQ(host.objects().size(), 1u);
}

TEST_F(HostTest, AnObjectMarkedForDestructionIsNotFoundAndFreedAtTheFrameEnd) {
    auto& doomed = engine::CreateObject("Doomed");
    doomed.setTag("Enemy");
    auto& child = engine::CreateObject("Child", &doomed.transform());
    // Marking the parent marks the child with it.
    engine::Destroy(doomed);

    EXPECT_TRUE(doomed.destroying());
    EXPECT_TRUE(child.destroying());
    EXPECT_EQ(engine::FindObject("Doomed"), nullptr);
    EXPECT_EQ(engine::FindObject("Child"), nullptr);
    EXPECT_EQ(engine::FindWithTag("Enemy"), nullptr);
    // Marked objects still count until the frame ends. After that frame both references dangle, so
    // they must not be used below it.
    EXPECT_EQ(host.objects().size(), 2u);
    driver.Frame();
    EXPECT_TRUE(host.objects().empty());
}

TEST_F(HostTest, DestroyingAChildAndItsParentInOneFrameDestroysEachOnce) {
    auto& parent = engine::CreateObject("Parent");
    parent.AddComponent<Recorder>(calls, "Parent");
    auto& child = engine::CreateObject("Child", &parent.transform());
    child.AddComponent<Recorder>(calls, "Child");
    calls.clear();

    engine::Destroy(child);
    engine::Destroy(parent);
    // A repeated call on a marked object adds no second round of callbacks.
    engine::Destroy(parent);
    driver.Frame();
    EXPECT_EQ(TakeCalls(), (Calls{"Child.OnDisable", "Child.OnDestroy", "Parent.OnDisable",
                                  "Parent.OnDestroy"}));
    EXPECT_TRUE(host.objects().empty());
}

TEST_F(HostTest, AnObjectThatNeverAwokeIsDestroyedWithoutCallbacks) {
    auto& sleeper = engine::CreateObject("Sleeper");
    // Has to come before AddComponent: on an active object the recorder would awake as it is
    // added.
    sleeper.SetActive(false);
    sleeper.AddComponent<Recorder>(calls, "Sleeper");
    engine::Destroy(sleeper);
    driver.Frame();
    EXPECT_EQ(TakeCalls(), Calls{});
    EXPECT_TRUE(host.objects().empty());
}

}  // namespace
