#pragma once

#include <chrono>
#include <future>
#include <utility>

namespace engine {

// Starts work whose result a behaviour collects in a later frame. Where the build has threads
// it runs on one of its own; the browser build has none (starting one aborts the page), so
// there it runs on the main thread in the frame that collects it.
template <class Work>
auto StartBackgroundWork(Work&& work) {
#ifdef __EMSCRIPTEN__
    return std::async(std::launch::deferred, std::forward<Work>(work));
#else
    return std::async(std::launch::async, std::forward<Work>(work));
#endif
}

// True when the work's result can be taken now: finished, or waiting to run in this frame.
template <class Result>
bool BackgroundWorkReady(const std::future<Result>& work) {
    return work.valid() && work.wait_for(std::chrono::seconds(0)) != std::future_status::timeout;
}

}  // namespace engine
