#pragma once

#include <functional>
#include <utility>

namespace engine {

namespace detail {
void RegisterRunStaticReset(std::function<void()> reset);
}

// Resets every run-wide static value to its first value; a new host calls it when it starts.
void ResetRunStatics();

// A class-wide value that lives for one run of the application: it survives scene loads
// and starts again from its first value when a new host starts (a new run).
template <class T>
class RunStatic {
public:
    explicit RunStatic(T initial) : initial_(initial), value_(std::move(initial)) {
        detail::RegisterRunStaticReset([this] { value_ = initial_; });
    }
    RunStatic(const RunStatic&) = delete;
    RunStatic& operator=(const RunStatic&) = delete;

    RunStatic& operator=(T value) {
        value_ = std::move(value);
        return *this;
    }
    operator T&() { return value_; }
    operator const T&() const { return value_; }
    T& get() { return value_; }
    const T& get() const { return value_; }
    T* operator->() { return &value_; }

private:
    T initial_;
    T value_;
};

}  // namespace engine
