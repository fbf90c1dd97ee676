/*
 * Builds small hidden message boxes: a panel image with a text label and an ErrorFrame. The
 * closed-early message is the general one under a fixed name.
 */
#include "scenes/closed_early_message_ui.h"

#include "art/sprite_names.h"
#include "menus/error_frame.h"
#include "scenes/ui_parts.h"

namespace glissade {

namespace {
constexpr engine::Color kMessageColor{0.15f, 0.15f, 0.18f, 0.95f};
constexpr engine::Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};
}  // namespace

engine::GameObject& BuildClosedEarlyMessage(engine::GameObject& parent, std::string text) {
    return BuildMomentaryMessage(parent, "VideoClosedEarly", std::move(text));
}

engine::GameObject& BuildMomentaryMessage(engine::GameObject& parent, std::string name,
                                          std::string text) {
    engine::GameObject& message = AddImageElement(
        parent, std::move(name), Anchored({0.5f, 0.5f}, {0.0f, 0.0f}, {420.0f, 110.0f}),
        sprites::kPanel, kMessageColor);
    // The label fills the box, so the text has the full 420 by 110 to itself.
    AddLabel(message, "Text", engine::FillParent(), std::move(text), 30.0f, kWhite);
    message.AddComponent<ErrorFrame>();
    // Hidden last, once the label and ErrorFrame are in place; showing it is left to the caller.
    message.SetActive(false);
    return message;
}

}  // namespace glissade
