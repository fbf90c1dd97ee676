#pragma once

#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/game_object.h"
#include "platform/ui/text.h"

namespace glissade {

class LevelEditorModeButtons;

// Links the editor's two rows of buttons: the tool buttons and the block buttons.
class ButtonLinks : public engine::Behaviour {
public:
    // The tool buttons' objects; the first is pressed when the editor starts.
    std::vector<engine::GameObject*> buttons;
    // The labels of every block button.
    std::vector<engine::Text*> selection;
    LevelEditorModeButtons* placeButton = nullptr;

    void Start() override;

    void UnselectAll();
    void UnselectAllBlocks();
};

}  // namespace glissade
