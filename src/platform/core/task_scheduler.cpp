#include "platform/core/task_scheduler.h"

#include <algorithm>
#include <exception>
#include <string>

#include "platform/core/clock.h"
#include "platform/core/log.h"

namespace engine {

void Task::promise_type::unhandled_exception() noexcept {
    // A failing task ends; the game goes on.
    try {
        throw;
    } catch (const std::exception& e) {
        LogError(std::string("a timed task failed: ") + e.what());
    } catch (...) {
        LogError("a timed task failed");
    }
}

std::suspend_always Task::promise_type::await_transform(WaitForSeconds w) {
    const Clock& clock = Time();
    waiting.wait = Wait::seconds;
    waiting.wakeTime = clock.timeExact() + w.seconds;
    waiting.suspendFrame = clock.frameCount();
    return {};
}

std::suspend_always Task::promise_type::await_transform(WaitForEndOfFrame) {
    waiting.wait = Wait::endOfFrame;
    return {};
}

std::suspend_always Task::promise_type::await_transform(WaitOneFrame) {
    waiting.wait = Wait::nextFrame;
    waiting.suspendFrame = Time().frameCount();
    return {};
}

void TaskScheduler::Start(Task task, const void* owner) {
    entries_.push_back(std::make_unique<Entry>(Entry{task.Release(), owner}));
    Resume(*entries_.back());
    Purge();
}

void TaskScheduler::Resume(Entry& entry) {
    entry.running = true;
    ++resuming_;
    entry.handle.promise().waiting.wait = Task::Wait::none;
    entry.handle.resume();
    --resuming_;
    entry.running = false;
    if (entry.finished || entry.handle.done()) {
        Finish(entry);
        return;
    }
    // Kept with the entry, so the phases decide without looking into every task's frame.
    entry.waiting = entry.handle.promise().waiting;
    if (entry.waiting.wait == Task::Wait::endOfFrame) endOfFrameWaiting_ = true;
}

void TaskScheduler::Finish(Entry& entry) {
    if (entry.handle) entry.handle.destroy();
    entry.handle = {};
    entry.finished = true;
    finishedSincePurge_ = true;
}

template <class Ready>
void TaskScheduler::ResumeWhere(Ready ready) {
    // Tasks started during this phase wait for the next one.
    const bool outer = !inPhase_;
    inPhase_ = true;
    const auto count = entries_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Entry& entry = *entries_[i];
        if (entry.finished || entry.running) continue;
        if (ready(entry.waiting)) Resume(entry);
    }
    if (outer) inPhase_ = false;
    Purge();
}

void TaskScheduler::ResumeFrameWaits(double now, unsigned long long frame) {
    constexpr double kClockTolerance = 1e-6;
    ResumeWhere([&](const Task::Waiting& p) {
        if (p.suspendFrame >= frame) return false;
        if (p.wait == Task::Wait::nextFrame) return true;
        return p.wait == Task::Wait::seconds && now + kClockTolerance >= p.wakeTime;
    });
}

void TaskScheduler::ResumeEndOfFrame() {
    // Most frames no task waits for their end.
    if (!endOfFrameWaiting_) return;
    endOfFrameWaiting_ = false;
    ResumeWhere([](const Task::Waiting& p) { return p.wait == Task::Wait::endOfFrame; });
}

void TaskScheduler::CancelOwner(const void* owner) {
    for (auto& entry : entries_) {
        if (entry->owner != owner || entry->finished) continue;
        // A running task is ended when it next suspends, never while its frame is in use.
        if (entry->running) {
            entry->finished = true;
        } else {
            Finish(*entry);
        }
    }
    Purge();
}

void TaskScheduler::CancelAll() {
    for (auto& entry : entries_) {
        if (!entry->running) Finish(*entry);
    }
    Purge();
}

void TaskScheduler::Purge() {
    // Entries are erased only when no task is running, so the phase loops keep their indices.
    if (resuming_ > 0 || inPhase_ || !finishedSincePurge_) return;
    finishedSincePurge_ = false;
    std::erase_if(entries_, [](const auto& e) { return e->finished && !e->running; });
}

std::size_t TaskScheduler::size() const {
    return static_cast<std::size_t>(std::count_if(entries_.begin(), entries_.end(),
                                                  [](const auto& e) { return !e->finished; }));
}

}  // namespace engine
