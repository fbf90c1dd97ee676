#pragma once

#include <memory>
#include <vector>

#include "platform/core/task.h"

namespace engine {

// Runs timed tasks: each is resumed in the phase of the frame that its wait names.
class TaskScheduler {
public:
    TaskScheduler() = default;
    TaskScheduler(const TaskScheduler&) = delete;
    TaskScheduler& operator=(const TaskScheduler&) = delete;
    ~TaskScheduler() { CancelAll(); }

    // Runs the task at once up to its first wait, then keeps it until it ends.
    void Start(Task task, const void* owner);

    // Resumes tasks waiting for seconds or for a frame, suspended before this frame.
    void ResumeFrameWaits(double now, unsigned long long frame);
    // Resumes tasks that were waiting for the end of the frame when this phase began.
    void ResumeEndOfFrame();

    void CancelOwner(const void* owner);
    void CancelAll();
    std::size_t size() const;

private:
    struct Entry {
        Task::Handle handle;
        const void* owner;
        bool running = false;
        bool finished = false;
        // What the task waited for when it last suspended.
        Task::Waiting waiting;
    };

    template <class Ready>
    void ResumeWhere(Ready ready);
    void Resume(Entry& entry);
    void Finish(Entry& entry);
    void Purge();

    std::vector<std::unique_ptr<Entry>> entries_;
    int resuming_ = 0;
    bool inPhase_ = false;
    // Some task suspended waiting for the end of a frame since that phase last ran.
    bool endOfFrameWaiting_ = false;
    // Some entry finished since finished entries were last erased.
    bool finishedSincePurge_ = false;
};

}  // namespace engine
