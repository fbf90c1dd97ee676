#pragma once

#include <functional>
#include <string>

#include "platform/core/game_object.h"
#include "platform/render/material.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_builder.h"

namespace glissade {

// A placement whose pivot is its anchor: the position is the offset of that corner or edge.
engine::UiPlacement Anchored(engine::vec2 anchor, engine::vec2 position, engine::vec2 size);

// A UI element showing a sprite (or a plain panel for "").
engine::GameObject& AddImageElement(engine::GameObject& parent, std::string name,
                                    const engine::UiPlacement& placement, const char* sprite,
                                    engine::Color color);

// A text label filling its placement.
engine::Text& AddLabel(engine::GameObject& parent, std::string name,
                       const engine::UiPlacement& placement, std::string text, float fontSize,
                       engine::Color color);

// A clickable image that calls the handler.
engine::GameObject& AddButton(engine::GameObject& parent, std::string name,
                              const engine::UiPlacement& placement, const char* sprite,
                              engine::Color color, std::function<void()> onClick);

// Black or white, whichever reads better on the background.
engine::Color ReadableOn(engine::Color background);

}  // namespace glissade
