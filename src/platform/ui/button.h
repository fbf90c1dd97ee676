#pragma once

#include <functional>
#include <vector>

#include "platform/core/component.h"

namespace engine {

// A clickable UI element. Its enabled switch is its click handling: a switched-off button
// ignores clicks. Which operation a button calls is set with the scene.
class Button : public Component {
public:
    using Handler = std::function<void()>;

    std::vector<Handler> onClick;
    // Whether the button reacts; a non-interactable button is shown greyed.
    bool interactable = true;

    void AddListener(Handler handler) { onClick.push_back(std::move(handler)); }
    // What a click does: calls every handler, unless the button is off.
    void Click();
};

// A slider with a value between min and max; every change of the value calls the handlers.
class Slider : public Component {
public:
    using Handler = std::function<void(float)>;

    float minValue = 0.0f;
    float maxValue = 1.0f;
    std::vector<Handler> onValueChanged;

    float value() const { return value_; }
    // Clamps to the range; handlers run only when the value changes.
    void setValue(float value);

private:
    float value_ = 0.0f;
};

// Pointer notifications of a UI element: down, up, enter and leave.
class PointerEvents : public Component {
public:
    using Handler = std::function<void()>;

    std::vector<Handler> onPointerDown;
    std::vector<Handler> onPointerUp;
    std::vector<Handler> onPointerEnter;
    std::vector<Handler> onPointerExit;
};

}  // namespace engine
