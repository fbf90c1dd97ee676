/*
 * Small helpers shared by the scene builders for making anchored elements, images, labels and
 * buttons. The Add functions create an element under the given parent and return a reference to it
 * or to its text, so the caller can go on to change it. A button is an image element with a Button
 * added to the same object.
 */
#include "scenes/ui_parts.h"

namespace glissade {

namespace {
// Above this perceived lightness dark text reads better than light.
constexpr float kLightBackground = 0.6f;
}  // namespace

engine::UiPlacement Anchored(engine::vec2 anchor, engine::vec2 position, engine::vec2 size) {
    // The one anchor serves as minimum, maximum and pivot, so the element does not stretch with
    // its parent.
    return {anchor, anchor, position, size, anchor};
}

engine::GameObject& AddImageElement(engine::GameObject& parent, std::string name,
                                    const engine::UiPlacement& placement, const char* sprite,
                                    engine::Color color) {
    engine::GameObject& element = engine::CreateUiElement(std::move(name), parent, placement);
    element.AddComponent<engine::Image>(sprite, color);
    return element;
}

engine::Text& AddLabel(engine::GameObject& parent, std::string name,
                       const engine::UiPlacement& placement, std::string text, float fontSize,
                       engine::Color color) {
    engine::GameObject& element = engine::CreateUiElement(std::move(name), parent, placement);
    auto& label = element.AddComponent<engine::Text>(std::move(text));
    label.fontSize = fontSize;
    label.color = color;
    return label;
}

engine::GameObject& AddButton(engine::GameObject& parent, std::string name,
                              const engine::UiPlacement& placement, const char* sprite,
                              engine::Color color, std::function<void()> onClick) {
    engine::GameObject& button = AddImageElement(parent, std::move(name), placement, sprite, color);
    button.AddComponent<engine::Button>().AddListener(std::move(onClick));
    return button;
}

engine::Color ReadableOn(engine::Color background) {
    // The weights add up to 1, and alpha is ignored. Pure green gives 0.587 and gets white text;
    // yellow gives 0.886 and gets black.
    const float lightness = 0.299f * background.r + 0.587f * background.g + 0.114f * background.b;
    return lightness > kLightBackground ? engine::Color{0, 0, 0, 1} : engine::Color{1, 1, 1, 1};
}

}  // namespace glissade
