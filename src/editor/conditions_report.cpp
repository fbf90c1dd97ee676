/*
 * Reads the board's slots into a level code each frame and has a background solver judge a code
 * that has come to rest. Update first takes in a finished answer, then compares the code with the
 * last frame's, and only then may start a run, with one in flight at a time.
 */
#include "editor/conditions_report.h"

#include "board/ground_slot.h"
#include "common/level_code.h"
#include "platform/core/background_work.h"
#include "platform/host/host.h"

namespace glissade {

namespace {

char Digit(int value) {
    return static_cast<char>('0' + value);
}

}  // namespace

void ConditionsReport::OnEnable() {
    if (!slots_.empty()) return;
    for (const auto& object : engine::Host::current().objects()) {
        if (const auto* slot = object->GetComponent<GroundSlot>()) slots_.push_back(slot);
    }
}

std::string ConditionsReport::BoardCode() const {
    std::string code(kLevelCodeLength, '0');
    for (const GroundSlot* slot : slots_) {
        if (slot->index < 0 || slot->index >= kSlotCount) continue;
        // Kinds fill the first kSlotCount characters and rotations the next, so slot 3 writes
        // characters 3 and kSlotCount + 3.
        code[slot->index] = Digit(slot->holdingIndex);
        code[kSlotCount + slot->index] = Digit(slot->rotation);
    }
    return code;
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
