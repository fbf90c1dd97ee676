#include "editor/raycast_spawn.h"

#include <string>

#include "board/block_holder.h"
#include "board/ground_slot.h"
#include "board/slot_board.h"
#include "board/slot_callbacks.h"
#include "common/block_kind.h"
#include "editor/block_selection.h"
#include "platform/host/host.h"
#include "platform/physics/box_collider.h"
#include "platform/render/camera.h"
#include "platform/ui/text.h"

namespace glissade {

namespace {

constexpr float kPointerRayLength = 1000.0f;
// Edits resume this long after the last finger of a gesture was lifted.
constexpr float kTwoTouchRelease = 0.3f;

bool IsGroundName(const engine::GameObject& object) {
    return object.name().find("Ground") != std::string::npos;
}

bool TurnedByEditor(int kind) {
    return IsBlockKindDigit(kind) && InfoOf(static_cast<BlockKind>(kind)).turns;
}

}  // namespace

void RaycastSpawn::Start() {
    // If no level is generated, editMode keeps the value it had.
    if (!SlotCallbacks::GenerateLevel()) return;
    editMode = LevelEditorModeButtons::mode::place;
}

void RaycastSpawn::Update() {
    TouchInput();
    MouseInput();
}

// A press that began on the UI, or a pointer over it now, belongs to the UI: a tool must not
// act on the slot behind a button or a window, whether the press starts or ends there.
bool RaycastSpawn::PressReachesBoard() {
    const engine::UiEventSystem& ui = engine::Host::current().uiEvents();
    return !ui.pressBeganOnElement() && !ui.pointerOnElement();
}

bool RaycastSpawn::PointerOverBoard() {
    return !engine::Host::current().uiEvents().pointerOnElement();
}

void RaycastSpawn::TouchInput() {
    const engine::InputState& input = engine::Input();
    const int touches = input.touchCount();
    if (touches == 1 && !twoTouch && PressReachesBoard()) {
        const engine::TouchPhase phase = input.GetTouch(0).phase;
        if (phase == engine::TouchPhase::moved || phase == engine::TouchPhase::ended) RunTool();
    }
    if (touches > 1) twoTouch = true;
    if (touches == 0 && twoTouch) StartTask(EndTwoTouch());
}

void RaycastSpawn::MouseInput() {
    const engine::InputState& input = engine::Input();
    if (input.GetMouseButtonUp(engine::InputState::kPrimaryButton)) oneClick = true;
    const bool pointerFree = input.touchCount() == 0 && !twoTouch;
    // The left button works the active tool, as a finger does; the right one always removes.
    if (input.GetMouseButton(engine::InputState::kPrimaryButton) && pointerFree &&
        PressReachesBoard()) {
        RunTool();
    }
    if (input.GetMouseButton(engine::InputState::kSecondaryButton) && pointerFree &&
        PointerOverBoard()) {
        Remove();
    }
    // With Ctrl the wheel zooms the camera instead. Wheel forward turns clockwise, back the
    // other way.
    const float wheel = input.GetAxisRaw("Mouse ScrollWheel");
    if (wheel != 0.0f && !input.ControlHeld() && PointerOverBoard()) {
        RotateBy(wheel > 0.0f ? 1 : -1);
        oneClick = true;
    }
}

void RaycastSpawn::RunTool() {
    switch (editMode) {
        case LevelEditorModeButtons::mode::place:
            Place();
            break;
        case LevelEditorModeButtons::mode::remove:
            Remove();
            break;
        case LevelEditorModeButtons::mode::rotate:
            Rotate();
            break;
        case LevelEditorModeButtons::mode::none:
            break;
    }
}

engine::Task RaycastSpawn::EndTwoTouch() {
    co_await engine::WaitForSeconds{kTwoTouchRelease};
    twoTouch = false;
}

void RaycastSpawn::OverMenu() {
    menuClicked = true;
}

void RaycastSpawn::OffMenu() {
    menuClicked = false;
}

RaycastSpawn::PointerHit RaycastSpawn::CastPointerRay() const {
    const engine::Camera* camera = engine::Camera::main();
    if (!camera) return {};
    const engine::Ray ray = camera->ScreenPointToRay(engine::Input().mousePosition());
    engine::RaycastHit hit;
    if (!engine::Physics().Raycast(ray.origin, ray.direction, kPointerRayLength, pointerLayers,
                                   hit)) {
        return {};
    }
    engine::GameObject& object = hit.collider->gameObject();
    // An object that is not ground is still reported, but with a null slot, so callers have to
    // test the slot separately.
    auto* slot = IsGroundName(object) ? object.GetComponent<GroundSlot>() : nullptr;
    return {&object, slot};
}

void RaycastSpawn::Place() {
    if (menuClicked || !holder) return;
    GroundSlot* slot = CastPointerRay().slot;
    if (!slot || slot->holdingIndex == selectedBlock) return;
    const auto kind = static_cast<int>(BlockSelection::currentSelection.get());
    // The kind is used as an index into blocks: with 8 blocks, kind 7 is placed and kind 8 is
    // ignored.
    if (kind >= static_cast<int>(holder->blocks.size())) return;
    // Replacing a block with its own kind does not raise the count, so the limits are skipped:
    // with all coins placed, a coin may still go onto a coin.
    const char* refusal = kind == slot->holdingIndex ? nullptr : Refusal(kind);
    if (refusal) {
        ShowMessage(refusal);
        return;
    }
    slot->AssignBlock(holder->blocks[kind], kind);
}

// Putting down a second cube or goal used to take the first away silently, and a sixth coin
// was dropped without a word.
const char* RaycastSpawn::Refusal(int kind) const {
    const int held = SlotsHolding(kind);
    if (kind == static_cast<int>(BlockKind::player) && held > 0) {
        return "One cube only: remove it first";
    }
    if (kind == static_cast<int>(BlockKind::goal) && held > 0) {
        return "One goal only: remove it first";
    }
    // The count is taken before the new coin lands, so holding exactly kMaxCoins already refuses
    // another.
    if (kind == static_cast<int>(BlockKind::coin) && held >= GroundSlot::kMaxCoins) {
        return "Five coins at most";
    }
    return nullptr;
}

int RaycastSpawn::SlotsHolding(int kind) const {
    return board ? board->Contents().Count(static_cast<BlockKind>(kind)) : 0;
}

void RaycastSpawn::ShowMessage(const char* text) {
    // The frame is required, but the text is optional: without it the frame still opens.
    if (!messageFrame) return;
    if (messageText) messageText->text = text;
    messageFrame->SetActive(true);
}

void RaycastSpawn::Remove() {
    if (GroundSlot* slot = CastPointerRay().slot) slot->ClearSlot();
}

void RaycastSpawn::Rotate() {
    RotateBy(1);
}

// A quarter turn back is three forward: the slot keeps one way of turning.
void RaycastSpawn::RotateBy(int quarterTurns) {
    const PointerHit hit = CastPointerRay();
    if (!hit.object || !IsGroundName(*hit.object) || !oneClick) return;
    oneClick = false;
    if (!hit.slot || !TurnedByEditor(hit.slot->holdingIndex)) return;
    for (int turn = 0; turn < (quarterTurns % 4 + 4) % 4; ++turn)
        hit.slot->RotateSlot();
}

}  // namespace glissade
