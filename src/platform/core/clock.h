#pragma once

namespace engine {

// The game clock: seconds since start, read at the beginning of each frame.
class Clock {
public:
    static constexpr float kFixedStep = 0.02f;

    float time() const { return static_cast<float>(time_); }
    double timeExact() const { return time_; }
    float deltaTime() const { return deltaTime_; }
    float fixedDeltaTime() const { return kFixedStep; }
    unsigned long long frameCount() const { return frame_; }

    void BeginFrame(float duration) {
        time_ += duration;
        deltaTime_ = duration;
        ++frame_;
    }

private:
    double time_ = 0.0;
    float deltaTime_ = 0.0f;
    unsigned long long frame_ = 0;
};

// The clock of the running host.
const Clock& Time();

}  // namespace engine
