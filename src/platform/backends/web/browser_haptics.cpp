#include "platform/backends/web/browser_haptics.h"

#include <emscripten/emscripten.h>

#include <algorithm>

namespace engine {

namespace {

// The platform's default short vibration, as on a phone.
constexpr std::int64_t kDefaultMilliseconds = 400;
// A repeating pattern is played this many times: the browser has no endless repeat.
constexpr int kRepeats = 8;

}  // namespace

// clang-format off
EM_JS(int, glissade_has_vibrator, (), { return typeof navigator.vibrate === "function" ? 1 : 0; });
EM_JS(int, glissade_is_mobile, (), {
    return (navigator.maxTouchPoints > 0 && matchMedia("(pointer: coarse)").matches) ? 1 : 0;
});
EM_JS(void, glissade_vibrate, (const double* times, int count), {
    if (typeof navigator.vibrate !== "function") return;
    navigator.vibrate(Array.from(HEAPF64.subarray(times >> 3, (times >> 3) + count)));
});
// clang-format on

BrowserHaptics::BrowserHaptics()
    : mobile_(glissade_is_mobile() != 0), vibrator_(glissade_has_vibrator() != 0) {}

void BrowserHaptics::Vibrate() {
    Vibrate(kDefaultMilliseconds);
}

void BrowserHaptics::Vibrate(std::int64_t milliseconds) {
    const double time = static_cast<double>(std::max<std::int64_t>(milliseconds, 0));
    glissade_vibrate(&time, 1);
}

void BrowserHaptics::Vibrate(const std::vector<std::int64_t>& pattern, int repeat) {
    // The browser's pattern starts with a vibration, the platform's with a pause.
    std::vector<double> times{0.0};
    const auto append = [&](std::size_t from) {
        // A pattern's even places are pauses, and the browser's odd ones.
        const bool nextIsPause = times.size() % 2 == 1;
        if (nextIsPause != (from % 2 == 0)) times.push_back(0.0);
        for (std::size_t i = from; i < pattern.size(); ++i)
            times.push_back(static_cast<double>(std::max<std::int64_t>(pattern[i], 0)));
    };
    append(0);
    if (repeat >= 0 && static_cast<std::size_t>(repeat) < pattern.size()) {
        for (int i = 0; i < kRepeats; ++i)
            append(static_cast<std::size_t>(repeat));
    }
    glissade_vibrate(times.data(), static_cast<int>(times.size()));
}

void BrowserHaptics::Cancel() {
    const double none = 0.0;
    glissade_vibrate(&none, 1);
}

}  // namespace engine
