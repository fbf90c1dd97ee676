/*
 * Gives editor elements their pointer behaviour: telling the spawn tool when the pointer is over
 * the menu, and the pressed look of buttons. Both hang their handlers on one pointer-event
 * component per element, where they add up instead of replacing each other.
 */
#include "scenes/editor_ui_parts.h"

#include "art/sprite_names.h"
#include "editor/custom_button.h"
#include "editor/raycast_spawn.h"
#include "platform/ui/button.h"
#include "scenes/ui_parts.h"

namespace glissade {

namespace {

constexpr float kLabelDrop = -4.0f;
constexpr float kButtonFontSize = 24.0f;

// Reuses the component if the element already has one, so guard and press handlers end up in the
// same lists.
engine::PointerEvents& PointerEventsOf(engine::GameObject& element) {
    if (auto* events = element.GetComponent<engine::PointerEvents>()) return *events;
    return element.AddComponent<engine::PointerEvents>();
}

}  // namespace

void GuardsBoard(engine::GameObject& element, RaycastSpawn& spawn) {
    engine::PointerEvents& events = PointerEventsOf(element);
    // Handlers are appended, so guarding an element twice would report each enter and exit twice.
    events.onPointerEnter.push_back([&spawn] { spawn.OverMenu(); });
    events.onPointerExit.push_back([&spawn] { spawn.OffMenu(); });
}

CustomButton& AddPressableButton(engine::GameObject& parent, std::string name,
                                 const engine::UiPlacement& placement, std::string label,
                                 engine::Color color, RaycastSpawn& spawn) {
    engine::GameObject& object =
        AddImageElement(parent, std::move(name), placement, sprites::kPanel, color);
    object.AddComponent<engine::Button>();
    auto& look = object.AddComponent<CustomButton>();
    // The resting sprite is the one the image was created with, so the button looks the same
    // before and after its first press.
    look.unpressed = sprites::kPanel;
    look.pressed = sprites::kPill;
    look.labelDropOffset = kLabelDrop;
    look.label = &AddLabel(object, "Label", engine::FillParent(), std::move(label), kButtonFontSize,
                           editor_colors::kLabel)
                      .gameObject();
    GuardsBoard(object, spawn);
    engine::PointerEvents& events = PointerEventsOf(object);
    events.onPointerDown.push_back([&look] { look.ChangeState(true); });
    events.onPointerUp.push_back([&look] { look.ChangeState(false); });
    return look;
}

}  // namespace glissade
