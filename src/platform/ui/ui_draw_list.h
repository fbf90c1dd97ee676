#pragma once

#include <string>
#include <vector>

#include "platform/render/material.h"
#include "platform/ui/ui_layout.h"

namespace engine {

class GameObject;
class Text;

// One thing the UI draws, in drawing order (back to front).
struct UiDrawItem {
    enum class Kind { image, text };
    Kind kind = Kind::image;
    ScreenRect rect;
    Color color{1.0f};
    std::string sprite;            // images
    const Text* text = nullptr;    // labels
    float fontPixels = 0.0f;       // labels: the font size on screen
    GameObject* object = nullptr;  // the element it belongs to
    bool catchesPointer = false;   // hit by pointer input
};

// The UI of the running host: canvases by sorting order (ties in creation order), each tree
// depth first, parents before children. Buttons show pressed (the given object) and greyed
// (not interactable) looks; sliders are drawn as a track, a fill and a knob.
std::vector<UiDrawItem> BuildUiDrawList(const GameObject* pressed);

// The topmost element under a screen position that catches the pointer, or null.
GameObject* ElementAt(const std::vector<UiDrawItem>& items, vec2 position);

}  // namespace engine
