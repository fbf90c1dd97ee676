/*
 * Checks when coroutine tasks resume and when their frames are freed. TaskHost starts a task
 * supplied by the test from its first Update, and the task then suspends on a wait that the host
 * resumes in a later phase or frame. The tests count frames, compare recorded call orders, or
 * watch a FrameGuard inside the coroutine to see that its frame is gone. A recurring rule is that
 * a task lives no longer than its owner stays switched on, with host.tasks() empty afterwards.
 */
#include <functional>
#include <string>
#include <vector>

#include "platform/core/host_fixture.h"
#include "platform/core/recorder.h"

namespace {

using Calls = std::vector<std::string>;

// Sets a flag when the coroutine frame holding it is freed.
struct FrameGuard {
    // Refers to a variable of the test, which must still exist when the guard is destroyed. That
    // happens when the coroutine body finishes or when a suspended frame is destroyed, so both
    // endings set the flag.
    bool& freed;
    ~FrameGuard() { freed = true; }
};

// Runs one task, started from its first Update; the test supplies the task's body.
class TaskHost : public engine::Behaviour {
public:
    explicit TaskHost(std::function<engine::Task(TaskHost&)> body) : body_(std::move(body)) {}
    void Update() override {
        if (started_) return;
        // Set before the task starts, so later Updates do not start a second one even if the first
        // is still waiting.
        started_ = true;
        StartTask(body_(*this));
    }

private:
    // Keeps the callable alive along with the component. A coroutine lambda reads its captures
    // through the lambda object and not from its frame, so a temporary callable would leave a
    // suspended task with dangling captures.
    std::function<engine::Task(TaskHost&)> body_;
    bool started_ = false;
};

// The wake time is the clock at the start of the wait plus the wait. With frames of 0.1 s the task
// starts at 0.1, so a wait of 0.25 wakes at 0.35 and resumes in frame 4, whose clock reads 0.4. A
// wait of 0.3 wakes exactly at 0.4 and also resumes in frame 4. A wait of 0 still gives up the
// rest of frame 1 and resumes in frame 2.
TEST(TaskTest, WaitForSecondsResumesInTheFirstFrameWhoseClockReachesTheWakeTime) {
    struct Case {
        float wait;
        float frame;
        unsigned long long resumeFrame;
    };
    // The task starts in frame 1, whose clock reads one frame's duration.
    const Case cases[] = {
        {0.0f, 0.1f, 2}, {0.05f, 0.1f, 2},         {0.25f, 0.1f, 4},
        {0.3f, 0.1f, 4}, {1.0f, 1.0f / 60.0f, 61}, {2.0f, 0.5f, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "wait " << c.wait << " s in frames of " << c.frame);
        engine::Host host;
        engine::HeadlessDriver driver(host);
        // Zero stands for not yet resumed; it cannot clash with a real result because the task
        // starts in frame 1.
        unsigned long long resumedIn = 0;
        engine::CreateObject("Waiter").AddComponent<TaskHost>([&](TaskHost&) -> engine::Task {
            co_await engine::WaitForSeconds{c.wait};
            resumedIn = engine::Time().frameCount();
        });
        driver.RunUntil([&] { return resumedIn != 0; }, 10.0f, c.frame);
        EXPECT_EQ(resumedIn, c.resumeFrame);
    }
}

TEST_F(HostTest, EachWaitResumesInItsPhase) {
    auto& object = engine::CreateObject("Waiter");
    auto& recorder = object.AddComponent<Recorder>(calls, "W");
    object.AddComponent<TaskHost>([&](TaskHost&) -> engine::Task {
        recorder.Note("begin");
        co_await engine::WaitForEndOfFrame{};
        recorder.Note("endOfFrame");
        co_await engine::WaitOneFrame{};
        recorder.Note("nextFrame");
        co_await engine::WaitForEndOfFrame{};
        recorder.Note("endOfFrame");
    });
    host.SetDrawHook([&] { calls.push_back("draw"); });
    // Drops what the recorder noted while it was being added, so the list begins with the first
    // frame.
    calls.clear();

    host.RunFrame(0.005f);
    host.RunFrame(0.005f);
    // The first step runs within the frame that starts the task, ahead of LateUpdate. WaitOneFrame
    // resumes in the next frame between Update and LateUpdate, and WaitForEndOfFrame resumes after
    // the draw. The second end-of-frame wait begins in frame 2 and is met in that same frame.
    EXPECT_EQ(TakeCalls(),
              (Calls{"W.Start", "W.Update", "W.begin", "W.LateUpdate", "draw", "W.endOfFrame",
                     "W.Update", "W.nextFrame", "W.LateUpdate", "draw", "W.endOfFrame"}));
}

// Ways in which a task's own step switches its owner off.
struct SelfSwitch {
    const char* name;
    std::function<void(TaskHost&)> apply;
};

const SelfSwitch kSelfSwitches[] = {
    {"disables its behaviour", [](TaskHost& owner) { owner.setEnabled(false); }},
    {"deactivates its object", [](TaskHost& owner) { owner.gameObject().SetActive(false); }},
    {"destroys its object", [](TaskHost& owner) { engine::Destroy(owner.gameObject()); }},
};

// Frame 1 starts the task, and frame 2 resumes it, applies the switch and lets the step run on, so
// the counter reaches 1. The task is dropped at the wait that follows, and frames 3 and 4 leave
// the counter alone.
TEST(TaskTest, ATaskThatSwitchesItsOwnerOffEndsAtItsNextWait) {
    for (const SelfSwitch& s : kSelfSwitches) {
        SCOPED_TRACE(s.name);
        engine::Host host;
        engine::HeadlessDriver driver(host);
        bool freed = false;
        int stepsAfterSwitch = 0;
        engine::CreateObject("Owner").AddComponent<TaskHost>([&](TaskHost& owner) -> engine::Task {
            FrameGuard guard{freed};
            co_await engine::WaitOneFrame{};
            s.apply(owner);
            ++stepsAfterSwitch;
            co_await engine::WaitOneFrame{};
            ++stepsAfterSwitch;
        });
        driver.Frames(4);
        EXPECT_EQ(stepsAfterSwitch, 1);
        EXPECT_TRUE(freed);
        EXPECT_EQ(host.tasks().size(), 0u);
    }
}

// Here no wait follows the switch, so the task runs to its end just after its own step has
// disabled the owner. Stopping the owner's tasks and finishing this one meet in a single step and
// must free the frame once.
TEST_F(HostTest, ATaskWhoseLastStepDisablesItsBehaviourEndsCleanly) {
    bool freed = false;
    auto& owner =
        engine::CreateObject("Owner").AddComponent<TaskHost>([&](TaskHost& self) -> engine::Task {
            FrameGuard guard{freed};
            co_await engine::WaitForEndOfFrame{};
            self.setEnabled(false);
        });
    driver.Frames(2);
    EXPECT_TRUE(freed);
    EXPECT_FALSE(owner.isActiveAndEnabled());
    EXPECT_EQ(host.tasks().size(), 0u);
}

TEST_F(HostTest, DestroyingTheOwnerFreesItsWaitingTasks) {
    bool freed = false;
    bool resumed = false;
    auto& object = engine::CreateObject("Owner");
    object.AddComponent<TaskHost>([&](TaskHost&) -> engine::Task {
        FrameGuard guard{freed};
        co_await engine::WaitForSeconds{0.05f};
        resumed = true;
    });
    driver.Frame();
    engine::Destroy(object);
    // Checked before another frame runs: the waiting task is freed by the time Destroy returns.
    EXPECT_TRUE(freed);
    driver.Frames(10);
    EXPECT_FALSE(resumed);
    EXPECT_EQ(host.tasks().size(), 0u);
}

TEST_F(HostTest, ASwitchedOffBehaviourStartsNoTask) {
    auto& owner = engine::CreateObject("Owner").AddComponent<TaskHost>(
        [](TaskHost&) -> engine::Task { co_await engine::WaitOneFrame{}; });
    owner.setEnabled(false);
    bool ran = false;
    // The flag is passed as a parameter and not captured, because this lambda is a temporary.
    // Parameters are stored in the coroutine frame, while captures would die with the lambda at
    // the end of the statement.
    owner.StartTask([](bool& flag) -> engine::Task {
        flag = true;
        co_return;
    }(ran));
    EXPECT_FALSE(ran);
    EXPECT_EQ(host.tasks().size(), 0u);
}

}  // namespace
