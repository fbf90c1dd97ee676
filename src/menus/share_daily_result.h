#pragma once

#include <chrono>
#include <string>

#include "platform/core/behaviour.h"
#include "platform/ui/text.h"

namespace glissade {

// What "Share result" copies: the date, the swipes against the par, the stars, and the link
// that opens the day's level where there is a page to open it (else the date says which).
std::string DailyShareText(std::chrono::year_month_day date, int swipes, int par,
                           std::string_view pageAddress);

// "Share result" on the daily level's victory panel: copies the text, and its label says for
// a moment whether it was copied.
class ShareDailyResult : public engine::Behaviour {
public:
    static constexpr float kMessageSeconds = 2.0f;
    static constexpr const char* kLabel = "Share result";

    std::chrono::year_month_day date{};
    int swipes = 0;
    int par = 0;
    engine::Text* label = nullptr;

    void Share();
};

}  // namespace glissade
