#pragma once

#include "platform/core/game_object.h"

namespace glissade {

class LevelEditorModeButtons;
class PlayEditorLevel;
class RaycastSpawn;

// The conditions window, hidden: what a level needs and whether this board can be won, with
// a close button bound to the test-play button's behaviour. Returns the window.
engine::GameObject& AddConditionsWindow(engine::GameObject& canvas, PlayEditorLevel& playLevel,
                                        RaycastSpawn& spawn);

// The board-reset confirmation window, hidden, with its owner: cancel hides it, confirm
// empties the board. Returns the owner, whose OpenConfirm shows the window.
LevelEditorModeButtons& AddResetConfirmWindow(engine::GameObject& canvas, RaycastSpawn& spawn);

}  // namespace glissade
