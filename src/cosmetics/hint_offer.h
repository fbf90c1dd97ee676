#pragma once

#include <optional>
#include <string>

#include "platform/core/behaviour.h"
#include "platform/core/game_object.h"
#include "platform/services/ad_service.h"
#include "platform/ui/text.h"

namespace glissade {

class HintArrow;
class LevelHint;

// The hint button's offer: the next move for coins or for a rewarded video, with the
// purchase window's rule for too few coins. The coins are taken only when a move is shown; a
// board that can no longer be won is said so for free. Lives on an object that stays on;
// the offer's window is shown and hidden.
class HintOffer : public engine::Behaviour {
public:
    int price = 10;
    engine::GameObject* window = nullptr;
    LevelHint* hint = nullptr;
    HintArrow* arrow = nullptr;
    // The offer's question, which the not-enough-coins message replaces for a moment.
    engine::Text* question = nullptr;
    // The level screen's message line.
    engine::Text* message = nullptr;
    // Shown when the video was closed before its end, which shows no move.
    engine::GameObject* closedEarly = nullptr;
    float errorShownFor = 1.5f;
    float messageShownFor = 3.0f;

    void Update() override;

    // Opens the window, if the cube rests in the player's hands.
    void Open();
    void PayCoins();
    void WatchVideo();
    void Close();
    void HandleShowResult(engine::AdResult result);

private:
    void Ask(bool paid);
    void ShowAnswer();
    engine::Task NotEnoughCoins();
    engine::Task ShowMessage(std::string text);

    std::optional<std::string> hiddenQuestion_;
    // Whether the search under way was paid with coins.
    bool paid_ = false;
    bool waiting_ = false;
};

}  // namespace glissade
