#pragma once

#include <future>
#include <memory>
#include <optional>
#include <string>

#include "common/direction.h"
#include "platform/core/behaviour.h"
#include "play/solver/board_model.h"
#include "play/solver/model_state.h"

namespace glissade {

class SwipeHistory;

// What the solver says about the live board.
struct HintAnswer {
    enum class Kind { move, noWay, tooHard };
    Kind kind = Kind::noWay;
    // The first swipe of a shortest solution from here, for a move.
    Direction swipe = Direction::none;
};

// States a hint's search may visit: the hardest built-in level needs a few thousand.
inline constexpr std::uint32_t kHintStateLimit = 2'000'000;

// The first move of a shortest solution from a state; the search a hint runs.
HintAnswer FindHint(const BoardModel& board, const ModelState& from);

// The hint of a built-in level: the solver runs on a worker thread from the board as it is
// now, and its answer is taken up on the main thread in a later frame.
class LevelHint : public engine::Behaviour {
public:
    // The level code the board was laid out from.
    std::string code;
    SwipeHistory* history = nullptr;

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    // Starts a search; false while one runs, or when the cube is not resting in the
    // player's hands.
    bool Ask();
    bool searching() const { return searching_.valid(); }
    // The last answer, taken up in the frame it arrived; cleared by the next Ask.
    const std::optional<HintAnswer>& answer() const { return answer_; }

private:
    std::shared_ptr<const BoardModel> board_;
    std::future<HintAnswer> searching_;
    std::optional<HintAnswer> answer_;
};

}  // namespace glissade
