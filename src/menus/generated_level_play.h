#pragma once

#include <chrono>
#include <cstdint>
#include <optional>

#include "menus/endless_climb.h"
#include "platform/core/behaviour.h"
#include "platform/core/run_static.h"
#include "platform/ui/text.h"
#include "play/generator/tier.h"

namespace glissade {

class ShareDailyResult;
class SwipeHistory;

// The daily level being played, kept over the reloads of its scene: the date it was opened
// for, and whether that was the day's own date then.
struct DailyChoice {
    std::chrono::year_month_day date;
    bool today = true;
};

// A generated level's scene at play. A scene built before the level maker had its level waits
// for it, saying so, and then builds itself again with the board. Once the level is won, the
// win is booked for the mode: the day's result, run and coins, or the climb's next step; in
// the climb each fall counts too, and the third in a row eases it.
class GeneratedLevelPlay : public engine::Behaviour {
public:
    enum class Mode { daily, endless };

    static inline engine::RunStatic<std::optional<DailyChoice>> dailyChoice{std::nullopt};

    Mode mode = Mode::daily;
    std::uint64_t seed = 0;
    Tier tier = Tier::easy;
    int par = 0;
    // The scene was built with the level on the board.
    bool ready = false;
    DailyChoice daily;
    // The climb as the scene opened.
    Climb climb;

    // Parts of the scene, set with it.
    SwipeHistory* history = nullptr;
    ShareDailyResult* share = nullptr;
    // Says the level is being made, or could not be, while the scene waits.
    engine::Text* status = nullptr;
    // What the win paid, and the run of days or the climb's height, on the victory panel.
    engine::Text* coinsWon = nullptr;
    engine::Text* record = nullptr;
    // The same record on the level screen, brought up to date by the win.
    engine::Text* screenRecord = nullptr;

    // The daily level to play: the one chosen before, else today's.
    static DailyChoice DailyToPlay();

    void Start() override;
    void Update() override;

private:
    void AwaitLevel();
    void BookWin();
    void CountFall();

    bool booked_ = false;
};

}  // namespace glissade
