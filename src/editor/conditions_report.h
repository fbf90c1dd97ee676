#pragma once

#include <future>
#include <optional>
#include <string>

#include "editor/level_conditions.h"
#include "platform/core/behaviour.h"
#include "platform/ui/text.h"

namespace glissade {

class SlotBoard;

// The conditions window's content: what the board still lacks and whether it can be won.
// While the window is shown it follows the edits; the solver runs beside the main thread,
// once the board has stayed the same for a frame, and its answer is shown on the main thread.
class ConditionsReport : public engine::Behaviour {
public:
    engine::Text* report = nullptr;
    // The board it reports on, set with the scene.
    const SlotBoard* board = nullptr;

    void Update() override;

private:
    // The board as a level code, as the encoder would write it.
    std::string BoardCode() const;
    void CollectVerdict();
    void StartSolving();
    void Show(const std::optional<LevelVerdict>& verdict);

    // The board as it was last frame, and the board whose verdict is shown.
    std::string seen_;
    std::string judged_;
    std::future<LevelVerdict> solving_;
    std::string solvingCode_;
};

}  // namespace glissade
