#pragma once

#include <optional>

#include "platform/core/game_object.h"
#include "platform/core/ref.h"
#include "platform/input/input_state.h"
#include "platform/ui/button.h"

namespace engine {

// Turns the primary pointer into UI events, once per frame before the frame runs: a press
// and release over the same button clicks it, a press on a slider drags it, and pointer
// notifications go to the nearest element (or parent) that listens for them.
class UiEventSystem {
public:
    void Process(const InputState& input);

    // The button being held down, for its pressed look; null when none.
    const GameObject* pressedButton() const { return pressedButton_.get(); }

private:
    void UpdateHover(GameObject* hit);
    void Press(GameObject* hit, vec2 position);
    void Release(GameObject* hit);
    static void DragSlider(Slider& slider, vec2 position);

    Ref<GameObject> hovered_;
    Ref<GameObject> pressedButton_;
    Ref<GameObject> pressedListener_;
    Ref<Slider> dragging_;
    std::optional<vec2> lastPosition_;
};

}  // namespace engine
