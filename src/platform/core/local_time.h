#pragma once

#include <functional>

namespace engine {

struct LocalDateTime {
    int year = 1970;
    int month = 1;  // 1..12
    int day = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;
};

using LocalTimeSource = std::function<LocalDateTime()>;

// The machine's local date and time.
LocalDateTime SystemLocalTime();

// The local date and time as the running host sees it (tests may fix it).
LocalDateTime LocalNow();

}  // namespace engine
