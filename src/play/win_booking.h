#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/core/behaviour.h"

namespace glissade {

// The ways a level is played, each booking its wins by its own rules (WinRulesOf). A new way
// to play adds a mode here and its row of rules.
enum class WinMode { editor, builtIn, testPlay, community, link, daily, endless };

// What a win's coins are for.
enum class WinPay {
    // Nothing, or what the mode's own play pays (the daily level, the endless climb).
    nothing,
    // A first win pays in full; a replay pays only the stars it adds to the level's best.
    firstWinThenNewStars,
    // The first win of a level code pays in full; the same code never pays again.
    oncePerLevelCode,
};

struct WinRules {
    std::string_view name;
    // Whether a win is booked at all: the editor's live board never books one.
    bool books;
    // Whether "Level" moves on past the level won.
    bool advancesLevel;
    WinPay pay;
    // Whether the win is rated with stars against the level's par.
    bool ratesStars;
};

const WinRules& WinRulesOf(WinMode mode);

// Books the wins of the scene's level once each: progress, stars, the wallet and one finished
// game for the ads, as the scene's mode says, in one commit of the store. On the scene's
// "GameManager"; the goal asks it to book.
class WinBooking : public engine::Behaviour {
public:
    // What a first win pays, and a star more than the level's best on a replay.
    static constexpr int kCoinsForAWin = 5;
    static constexpr int kCoinsPerNewStar = 1;

    WinMode mode = WinMode::editor;
    // The built-in level's scene index, its number from 1 (0 for a level whose best rating the
    // mode keeps itself) and its par.
    int sceneIndex = 0;
    int levelNumber = 0;
    int par = 0;
    // The level's code, for the modes that pay once per code.
    std::string levelCode;
    // The swipes of this play, for the stars.
    std::function<int()> swipes;

    // Books this play's win, once; nothing in a mode that does not book.
    void Book();

    bool booked() const { return booked_; }
    // The stars of this win (0 when not rated), the level's best before it, and the swipes.
    int stars() const { return stars_; }
    int bestBefore() const { return bestBefore_; }
    int swipesTaken() const { return swipesTaken_; }
    // The coins this win paid into the wallet.
    int coinsPaid() const { return coinsPaid_; }

private:
    void RateStars();
    int CoinsToPay() const;
    bool LevelWonBefore() const;

    bool booked_ = false;
    int stars_ = 0;
    int bestBefore_ = 0;
    int swipesTaken_ = 0;
    int coinsPaid_ = 0;
};

// The preference key marking a level code as won: its presence is the mark.
std::string WonLevelKey(std::string_view levelCode);

}  // namespace glissade
