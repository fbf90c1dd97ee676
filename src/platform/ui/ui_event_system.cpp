/*
 * Looks up the topmost element under the pointer and turns it, with the button state, into hover,
 * press, slider and release calls. Process does the lookup once a frame and passes the same hit on
 * in a fixed order: hover, press, drag, release. A press and a release reported in one frame
 * therefore still make a click. What a press found is kept in members until the release reads and
 * clears it.
 */
#include "platform/ui/ui_event_system.h"

#include <functional>
#include <vector>

#include "platform/ui/ui_draw_list.h"

namespace engine {

namespace {

// The element itself or its nearest parent that carries a T.
template <class T>
T* Handler(GameObject* hit) {
    // The walk starts at the hit element, so its own component wins over a parent's; a null hit
    // skips the loop and gives null.
    for (Transform* t = hit ? &hit->transform() : nullptr; t; t = t->parent()) {
        if (auto* found = t->gameObject().GetComponent<T>()) return found;
    }
    return nullptr;
}

void Notify(GameObject* object, std::vector<std::function<void()>> PointerEvents::*list) {
    auto* events = object ? object->GetComponent<PointerEvents>() : nullptr;
    if (!events || !events->isActiveAndEnabled()) return;
    // Handlers run from a copy, so one that adds to or clears the list does not disturb the loop.
    const auto handlers = (*events).*list;
    for (const auto& handler : handlers)
        handler();
}

GameObject* ListenerOf(GameObject* hit) {
    auto* events = Handler<PointerEvents>(hit);
    return events ? &events->gameObject() : nullptr;
}

}  // namespace

void UiEventSystem::Process(const InputState& input) {
    const vec2 position = input.mousePosition();
    // A pointer at rest with no button held or changing has nothing new to say; headless runs
    // and idle frames skip finding what lies under it.
    const bool buttonActive = input.GetMouseButton(InputState::kPrimaryButton) ||
                              input.GetMouseButtonDown(InputState::kPrimaryButton) ||
                              input.GetMouseButtonUp(InputState::kPrimaryButton);
    // Has to come before the early return below, or a pointer resting after its release would keep
    // the flag set.
    if (!buttonActive) pressBeganOnElement_ = false;
    if (!buttonActive && lastPosition_ && *lastPosition_ == position) return;
    lastPosition_ = position;
    GameObject* hit = ElementAt(BuildUiDrawList(nullptr), position);
    pointerOnElement_ = hit != nullptr;
    UpdateHover(hit);
    if (input.GetMouseButtonDown(InputState::kPrimaryButton)) Press(hit, position);
    if (input.GetMouseButton(InputState::kPrimaryButton) && dragging_)
        DragSlider(*dragging_, position);
    if (input.GetMouseButtonUp(InputState::kPrimaryButton)) Release(hit);
}

void UiEventSystem::UpdateHover(GameObject* hit) {
    GameObject* listener = ListenerOf(hit);
    // Listeners are compared, not hit elements: moving between two children of one listener sends
    // neither exit nor enter.
    if (listener == hovered_.get()) return;
    Notify(hovered_.get(), &PointerEvents::onPointerExit);
    hovered_ = listener;
    Notify(listener, &PointerEvents::onPointerEnter);
}

void UiEventSystem::Press(GameObject* hit, vec2 position) {
    pressBeganOnElement_ = hit != nullptr;
    auto* button = Handler<Button>(hit);
    pressedButton_ = button ? &button->gameObject() : nullptr;
    dragging_ = Handler<Slider>(hit);
    // The slider jumps to the pointer at the press itself, before any movement.
    if (dragging_) DragSlider(*dragging_, position);
    pressedListener_ = ListenerOf(hit);
    Notify(pressedListener_.get(), &PointerEvents::onPointerDown);
}

void UiEventSystem::Release(GameObject* hit) {
    auto* button = Handler<Button>(hit);
    // The press is read out and cleared before Click runs, so code called by the click sees
    // pressedButton() as null. The up notification goes to the listener that got the down,
    // wherever the pointer is now, while the click needs the same button under it.
    GameObject* pressed = pressedButton_.get();
    pressedButton_ = nullptr;
    dragging_ = nullptr;
    Notify(pressedListener_.get(), &PointerEvents::onPointerUp);
    pressedListener_ = nullptr;
    if (button && &button->gameObject() == pressed) button->Click();
}

void UiEventSystem::DragSlider(Slider& slider, vec2 position) {
    const auto* rect = slider.GetComponent<RectTransform>();
    if (!rect || !slider.isActiveAndEnabled()) return;
    const ScreenRect area = ScreenRectOf(*rect);
    const float width = area.size().x;
    // For a track from x 100 to 300 and values 0 to 10, a pointer at 250 gives 0.75 and so 7.5.
    // Positions beyond the ends clamp to minValue or maxValue, and a track without width gives
    // minValue instead of dividing by zero.
    const float fraction = width > 0.0f ? (position.x - area.min.x) / width : 0.0f;
    slider.setValue(glm::mix(slider.minValue, slider.maxValue, glm::clamp(fraction, 0.0f, 1.0f)));
}

}  // namespace engine
