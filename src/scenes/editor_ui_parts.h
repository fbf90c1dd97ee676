#pragma once

#include <string>

#include "platform/core/game_object.h"
#include "platform/render/material.h"
#include "platform/ui/ui_builder.h"

namespace glissade {

class CustomButton;
class RaycastSpawn;

// Colours the editor's menu and windows share.
namespace editor_colors {
inline constexpr engine::Color kPanel{0.12f, 0.14f, 0.18f, 0.94f};
inline constexpr engine::Color kButton{0.30f, 0.34f, 0.42f, 1.0f};
inline constexpr engine::Color kLabel{1.0f, 1.0f, 1.0f, 1.0f};
inline constexpr engine::Color kGo{0.33f, 0.74f, 0.42f, 1.0f};
inline constexpr engine::Color kDanger{0.86f, 0.36f, 0.32f, 1.0f};
}  // namespace editor_colors

// While the pointer is over this element, the pointer tool places nothing. Every element
// that listens for the pointer inside the menu says so itself, since only the nearest
// listener hears the pointer.
void GuardsBoard(engine::GameObject& element, RaycastSpawn& spawn);

// A button with a pressed look: a raised panel that flattens and drops its label while held.
// It guards the board like the menu around it; its clicks are bound by the caller.
CustomButton& AddPressableButton(engine::GameObject& parent, std::string name,
                                 const engine::UiPlacement& placement, std::string label,
                                 engine::Color color, RaycastSpawn& spawn);

}  // namespace glissade
