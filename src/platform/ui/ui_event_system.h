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
    // Whether the press of the primary pointer under way began on an element; it stays so
    // through its release frame, so what acts on a release behind the UI can ask too.
    bool pressBeganOnElement() const { return pressBeganOnElement_; }
    // Whether the pointer was over an element when last looked at (it is looked at whenever
    // it moves or its button is down or changes).
    bool pointerOnElement() const { return pointerOnElement_; }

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
    bool pressBeganOnElement_ = false;
    bool pointerOnElement_ = false;
};

}  // namespace engine
