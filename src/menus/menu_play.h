#pragma once

#include "common/scene_ids.h"
#include "platform/core/behaviour.h"
#include "platform/core/run_static.h"

namespace glissade {

// The main menu's play, editor and reset-progress operations, and the stored progress: the
// scene index of the next built-in level, under "Level".
class MenuPlay : public engine::Behaviour {
public:
    // The scene the play button loads; a copy of "Level" taken when the menu starts.
    static inline engine::RunStatic<int> currentLevel{kFirstBuiltInLevel};
    // When set, the play button ignores the stored progress and loads startingLevel.
    bool manualStartingLevel = false;
    int startingLevel = kFirstBuiltInLevel;

    void Start() override;

    void ClickedPlay();
    void EditorPressed();
    // Forgets everything the game stored and shows the menu as on a first start.
    void ResetProgress();
};

}  // namespace glissade
