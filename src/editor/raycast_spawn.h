#pragma once

#include "editor/level_editor_mode_buttons.h"
#include "platform/core/behaviour.h"
#include "platform/core/game_object.h"
#include "platform/core/task.h"

namespace glissade {

class BlockHolder;
class GroundSlot;

// The editor's pointer tool: places, removes and turns the block of the slot under the
// finger or mouse. In every scene that plays a stored level code it also starts the building
// of the board.
class RaycastSpawn : public engine::Behaviour {
public:
    // Placing leaves alone a slot that already holds this block kind.
    int selectedBlock = 1;
    LevelEditorModeButtons::mode editMode = LevelEditorModeButtons::mode::none;
    // Arms the rotate tool; rotating uses it up, a release or a wheel turn re-arms it.
    bool oneClick = true;
    BlockHolder* holder = nullptr;
    // The pointer is over the editor's menu: no placing.
    bool menuClicked = false;
    // More than one finger is or was just down: no edits.
    bool twoTouch = false;

    void Start() override;
    void Update() override;

    void OverMenu();
    void OffMenu();
    void Place();
    void Remove();
    void Rotate();

private:
    void TouchInput();
    void MouseInput();
    void RunTool();
    // The object and slot under the pointer; the slot is null when the hit is not a slot.
    struct PointerHit {
        engine::GameObject* object = nullptr;
        GroundSlot* slot = nullptr;
    };
    static PointerHit CastPointerRay();
    engine::Task EndTwoTouch();
};

}  // namespace glissade
