/*
 * Builds small dark panels with white text that tell the player something in passing.
 * BuildMessagePanel makes the look and leaves the panel showing; BuildMessage adds the ErrorFrame
 * and hides the result. The other builders choose a name, a place and a text size and end in
 * BuildMessage, so what they return stays hidden until its holder activates it.
 */
#include "scenes/momentary_message_ui.h"

#include "art/sprite_names.h"
#include "menus/error_frame.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "scenes/ui_parts.h"

namespace glissade {

namespace {
constexpr engine::Color kMessageColor{0.15f, 0.15f, 0.18f, 0.95f};
constexpr engine::Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};
constexpr float kTextSize = 30.0f;
// Small enough for a short message to fit a button's width on two lines at most.
constexpr float kOverButtonTextSize = 24.0f;

// The one place where ErrorFrame is attached and the message hidden; a caller keeps the returned
// reference to show it later.
engine::GameObject& BuildMessage(engine::GameObject& parent, std::string name, std::string text,
                                 const engine::UiPlacement& placement, float textSize) {
    engine::GameObject& message =
        BuildMessagePanel(parent, std::move(name), std::move(text), placement, textSize);
    message.AddComponent<ErrorFrame>();
    message.SetActive(false);
    return message;
}

}  // namespace

engine::GameObject& BuildClosedEarlyMessage(engine::GameObject& parent, std::string text) {
    return BuildMomentaryMessage(parent, "VideoClosedEarly", std::move(text),
                                 Anchored({0.5f, 0.5f}, {0.0f, 0.0f}, {420.0f, 110.0f}));
}

engine::GameObject& BuildMomentaryMessage(engine::GameObject& parent, std::string name,
                                          std::string text, const engine::UiPlacement& placement) {
    return BuildMessage(parent, std::move(name), std::move(text), placement, kTextSize);
}

engine::GameObject& BuildMessageOverButton(engine::GameObject& button, std::string name,
                                           std::string text) {
    // The button must have a RectTransform and a parent, as both are used without a check. The
    // placement is copied once, so the message does not follow a button that is moved or resized
    // afterwards.
    const auto& rect = *button.GetComponent<engine::RectTransform>();
    const engine::UiPlacement placement{.anchorMin = rect.anchorMin,
                                        .anchorMax = rect.anchorMax,
                                        .anchoredPosition = rect.anchoredPosition,
                                        .sizeDelta = rect.sizeDelta,
                                        .pivot = rect.pivot};
    // Goes into the button's parent because the copied anchors and offset are relative to that
    // parent. Inside the button, the same numbers would be measured from the button itself and the
    // message would land elsewhere.
    engine::GameObject& message =
        BuildMessage(button.transform().parent()->gameObject(), std::move(name), std::move(text),
                     placement, kOverButtonTextSize);
    // Opaque, so that the button's own label does not show through, and in the button's shape.
    auto& image = *message.GetComponent<engine::Image>();
    // Replaces the 0.95 alpha of kMessageColor for this message only.
    image.color.a = 1.0f;
    // A button without an Image leaves the message with the ordinary panel sprite.
    if (const auto* buttonImage = button.GetComponent<engine::Image>())
        image.sprite = buttonImage->sprite;
    return message;
}

engine::GameObject& BuildMessagePanel(engine::GameObject& parent, std::string name,
                                      std::string text, const engine::UiPlacement& placement,
                                      float textSize) {
    engine::GameObject& message =
        AddImageElement(parent, std::move(name), placement, sprites::kPanel, kMessageColor);
    AddLabel(message, "Text", engine::FillParent(), std::move(text), textSize, kWhite);
    return message;
}

}  // namespace glissade
