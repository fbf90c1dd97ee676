#pragma once

#include "editor/level_editor_mode_buttons.h"
#include "platform/core/behaviour.h"
#include "platform/core/game_object.h"
#include "platform/core/task.h"
#include "platform/physics/physics_world.h"

namespace glissade {

class BlockHolder;
class SlotBoard;
class GroundSlot;

}  // namespace glissade

namespace engine {
class Text;
}

namespace glissade {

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
    // The board whose slots it edits, set with the scene.
    SlotBoard* board = nullptr;
    // The physics layers the pointer ray tests: those of the slots' pointer targets, so that
    // blocks and their trigger volumes never hide the slot under the pointer.
    std::uint32_t pointerLayers = engine::kAllLayers;
    // The pointer is over the editor's menu: no placing.
    bool menuClicked = false;
    // More than one finger is or was just down: no edits.
    bool twoTouch = false;
    // A short message frame that hides itself, and its text: why a block was not placed.
    engine::GameObject* messageFrame = nullptr;
    engine::Text* messageText = nullptr;

    void Start() override;
    void Update() override;

    void OverMenu();
    void OffMenu();
    void Place();
    void Remove();
    void Rotate();

    // How many slots of the board hold this block kind.
    int SlotsHolding(int kind) const;
    // Shows the message frame with the text: why an edit or a test play was refused.
    void ShowMessage(const char* text);

private:
    static bool PressReachesBoard();
    static bool PointerOverBoard();
    void RotateBy(int quarterTurns);
    void TouchInput();
    void MouseInput();
    void RunTool();
    // The object and slot under the pointer; the slot is null when the hit is not a slot.
    struct PointerHit {
        engine::GameObject* object = nullptr;
        GroundSlot* slot = nullptr;
    };
    PointerHit CastPointerRay() const;
    engine::Task EndTwoTouch();
    // Why a block of this kind may not be put down now, or null.
    const char* Refusal(int kind) const;
};

}  // namespace glissade
