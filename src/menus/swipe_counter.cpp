/*
 * Hands the undo keys to the history before reading it for the label and button, so both show an
 * undo in the same frame.
 */
#include "menus/swipe_counter.h"

#include <string>

#include "menus/swipe_history.h"
#include "platform/host/host.h"

namespace glissade {

void SwipeCounter::Update() {
    if (!history) return;
    const engine::InputState& input = engine::Input();
    // Both keys going down in one frame take back one swipe.
    if (input.GetKeyDown(engine::Key::backspace) || input.GetKeyDown(engine::Key::z)) {
        history->Undo();
    }
    if (label) {
        label->text = "Swipes " + std::to_string(history->swipes());
        if (par > 0) label->text += "  \u00b7  par " + std::to_string(par);
    }
    if (undoButton) undoButton->interactable = history->CanUndo();
}

}  // namespace glissade
