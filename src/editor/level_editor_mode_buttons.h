#pragma once

#include "platform/core/behaviour.h"
#include "platform/core/event.h"

namespace glissade {

// A tool button of the level editor, and the owner of the board-reset event.
class LevelEditorModeButtons : public engine::Behaviour {
public:
    // Every slot of the board subscribes its clear operation while it exists.
    static inline engine::Event<> ClearAll;
};

}  // namespace glissade
