#pragma once

#include <chrono>
#include <functional>
#include <thread>

#include "platform/host/headless_driver.h"

namespace glissade::testing {

// How long a wait on work beside the game's main thread (the network, a solver) may last
// before it counts as hung: a loaded machine answers late, not never.
inline constexpr std::chrono::seconds kWorkLimit{60};

// Headless frames until done() holds; false once the limit has passed. A millisecond between
// frames leaves the processor to the worker and keeps the game's clock from racing ahead of
// it, so that a reply a few milliseconds away comes a few frames later, not thousands.
inline bool FramesUntilWorkDone(engine::HeadlessDriver& driver, const std::function<bool()>& done,
                                float frame = engine::HeadlessDriver::kDefaultFrame,
                                std::chrono::milliseconds limit = kWorkLimit) {
    const auto end = std::chrono::steady_clock::now() + limit;
    while (!done()) {
        if (std::chrono::steady_clock::now() > end) return false;
        driver.Frame(frame);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

}  // namespace glissade::testing
