/*
 * Checks a built-in level's code and lays it out, dropping the blocks in only if the layout
 * reports success; a faulty code is logged and goes no further.
 */
#include "scenes/builtin_level_layout.h"

#include "board/slot_callbacks.h"
#include "common/level_code.h"
#include "menus/board_drop_in.h"
#include "platform/core/log.h"
#include "platform/host/host.h"

namespace glissade {

void BuiltinLevelLayout::Awake() {
    if (const auto problem = FindLevelCodeProblem(code)) {
        engine::LogError("the built-in level cannot be laid out: " + *problem);
        return;
    }
    if (SlotCallbacks::GenerateLevel(code)) DropBoardIn(gameObject());
}

}  // namespace glissade
