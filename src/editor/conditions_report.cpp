#include "editor/conditions_report.h"

#include "board/slot_board.h"
#include "common/level_code.h"
#include "platform/core/background_work.h"

namespace glissade {

std::string ConditionsReport::BoardCode() const {
    return board ? board->Contents().LevelCode() : LevelBoard{}.LevelCode();
}

void ConditionsReport::Update() {
    const std::string code = BoardCode();
    CollectVerdict();
    if (code != seen_) {
        // Painting changes the board frame after frame: wait until it rests.
        seen_ = code;
        Show(std::nullopt);
        return;
    }
    if (seen_ != judged_ && !solving_.valid()) StartSolving();
}

void ConditionsReport::CollectVerdict() {
    if (!engine::BackgroundWorkReady(solving_)) return;
    // Taking the result leaves the future invalid, which is what lets Update start another run.
    const LevelVerdict verdict = solving_.get();
    // An answer for a board that has changed since is dropped.
    if (solvingCode_ != seen_) return;
    judged_ = solvingCode_;
    Show(verdict);
}

void ConditionsReport::StartSolving() {
    solvingCode_ = seen_;
    solving_ = engine::StartBackgroundWork([code = solvingCode_] { return VerdictOfLevel(code); });
}

void ConditionsReport::Show(const std::optional<LevelVerdict>& verdict) {
    if (report) report->text = ConditionsText(NeedsOfLevel(seen_), verdict);
}

}  // namespace glissade
