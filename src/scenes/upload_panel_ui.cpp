/*
 * Builds what the test play's victory panel offers once the level is solved: sharing it for coins
 * or a video, copying its link, or going back to the editor. One EditorVictoryPanel component,
 * placed on the offer, receives the clicks of all these buttons except the link's, which has a
 * CopyLevelLink of its own. The builders also hand that component pointers to the labels and
 * panels it works with, so it must exist before they run. The offer and the thank-you share one
 * placement, and the thank-you starts hidden.
 */
#include "scenes/upload_panel_ui.h"

#include "art/sprite_names.h"
#include "common/pref_keys.h"
#include "editor/copy_level_link.h"
#include "editor/editor_victory_panel.h"
#include "editor/record_movement.h"
#include "platform/host/host.h"
#include "platform/ui/button.h"
#include "scenes/editor_ui_parts.h"
#include "scenes/momentary_message_ui.h"
#include "scenes/ui_parts.h"

namespace glissade {

namespace {

// Light, so that the panel's black label and its red error both read.
constexpr engine::Color kOfferColor{0.96f, 0.95f, 0.91f, 1.0f};
constexpr engine::Color kCoinColor{1.0f, 0.82f, 0.2f, 1.0f};
constexpr engine::Color kVideoColor{0.36f, 0.6f, 0.9f, 1.0f};
constexpr engine::Color kDark{0.0f, 0.0f, 0.0f, 1.0f};
constexpr engine::vec2 kTop{0.5f, 1.0f};
constexpr engine::vec2 kBottom{0.5f, 0.0f};
constexpr engine::vec2 kCentre{0.5f, 0.5f};
constexpr float kLabelSize = 24.0f;
constexpr float kButtonLabelSize = 26.0f;

// Hangs under the victory panel, which has no room left for the offer.
engine::UiPlacement BelowPanel() {
    // The top edge of the element hangs from the bottom edge of its parent, 16 units lower. With a
    // height of 230 it covers 16 to 246 units below the victory panel.
    return {.anchorMin = kBottom,
            .anchorMax = kBottom,
            .anchoredPosition = {0.0f, -16.0f},
            .sizeDelta = {440.0f, 230.0f},
            .pivot = kTop};
}

// The label's colour is derived from the button's, so a new button colour needs no matching text
// colour.
engine::GameObject& AddLabelledButton(engine::GameObject& parent, const char* name,
                                      const engine::UiPlacement& placement, engine::Color color,
                                      const char* label, std::function<void()> onClick) {
    engine::GameObject& button =
        AddButton(parent, name, placement, sprites::kPill, color, std::move(onClick));
    AddLabel(button, "Label", engine::FillParent(), label, kButtonLabelSize, ReadableOn(color));
    return button;
}

// Measured from the foot of the 230-unit offer, the video button covers 16 to 82, the coin button
// 90 to 156, the price 88 to 158 and the upload label 172 to 216. Making one taller means moving
// its neighbours.
void AddOffer(engine::GameObject& offer, EditorVictoryPanel& panel) {
    panel.uploadLabel =
        &AddLabel(offer, "UploadLabel", Anchored(kTop, {0.0f, -14.0f}, {410.0f, 44.0f}),
                  "Share your level with other players", kLabelSize, kDark);
    // The price starts empty and is reached through this pointer. It ends at -55 across and the
    // coin button starts at -45, so a longer text has only 10 units to spare.
    panel.costLabel =
        &AddLabel(offer, "CostLabel", Anchored(kCentre, {-130.0f, 8.0f}, {150.0f, 70.0f}), "",
                  kLabelSize, kDark);
    AddLabelledButton(offer, "PayCoinsButton", Anchored(kCentre, {70.0f, 8.0f}, {230.0f, 66.0f}),
                      kCoinColor, "Pay coins", [&panel] { panel.PayCoins(); });
    AddLabelledButton(offer, "WatchVideoButton", Anchored(kBottom, {0.0f, 16.0f}, {300.0f, 66.0f}),
                      kVideoColor, "Watch a video", [&panel] { panel.PayAd(); });
}

// The code is taken now: uploading clears the editor's board, and with it the code.
void AddCopyLinkButton(engine::GameObject& parent, const engine::UiPlacement& placement) {
    // Made from an image and a separate Button, not with AddButton, because the handler needs the
    // CopyLevelLink, which can only be added once the button's object exists.
    engine::GameObject& button =
        AddImageElement(parent, "CopyLinkButton", placement, sprites::kPill, kVideoColor);
    auto& link = button.AddComponent<CopyLevelLink>();
    link.levelCode = engine::Prefs().GetString(prefkeys::kSeed);
    link.label = &AddLabel(button, "Label", engine::FillParent(), CopyLevelLink::kLabel, kLabelSize,
                           ReadableOn(kVideoColor));
    button.AddComponent<engine::Button>().AddListener([&link] { link.Copy(); });
}

// A child of the victory panel and not of the offer, so that it can show while the offer is
// hidden.
engine::GameObject& AddThankYou(engine::GameObject& victoryPanel, EditorVictoryPanel& panel) {
    engine::GameObject& thankYou =
        AddImageElement(victoryPanel, "ThankYou", BelowPanel(), sprites::kPanel, kOfferColor);
    AddLabel(thankYou, "Label", Anchored(kTop, {0.0f, -20.0f}, {410.0f, 100.0f}),
             "Thank you!\nYour level is checked before others play it.", kLabelSize, kDark);
    // The handler refers to the component on the offer, so the offer may be hidden but must not be
    // destroyed while this button can be clicked.
    AddLabelledButton(thankYou, "NewLevelButton", Anchored(kBottom, {0.0f, 16.0f}, {300.0f, 66.0f}),
                      editor_colors::kGo, "Make a new level", [&panel] { panel.MakeNewLevel(); });
    thankYou.SetActive(false);
    return thankYou;
}

void AddBackToEditorButton(engine::GameObject& victoryPanel, EditorVictoryPanel& panel) {
    AddLabelledButton(victoryPanel, "BackToEditorButton",
                      Anchored(kBottom, {0.0f, 14.0f}, {280.0f, 66.0f}), editor_colors::kGo,
                      "Back to editor", [&panel] { panel.BackToEditor(); });
}

}  // namespace

void BuildUploadPanel(engine::GameObject& victoryPanel, RecordMovement& recorder) {
    engine::GameObject& offer =
        AddImageElement(victoryPanel, "UploadButton", BelowPanel(), sprites::kPanel, kOfferColor);
    // The component lives on the offer, and the handlers made below capture it by reference.
    auto& panel = offer.AddComponent<EditorVictoryPanel>();
    panel.rm = &recorder;
    AddOffer(offer, panel);
    panel.thankYou = &AddThankYou(victoryPanel, panel);
    // The way back stays after sharing: the player may want to make a variant.
    AddBackToEditorButton(victoryPanel, panel);
    // Between the title and the star, and still there over the thank-you once the level is
    // shared.
    AddCopyLinkButton(victoryPanel, Anchored(kCentre, {0.0f, 60.0f}, {196.0f, 48.0f}));
    // Last, so that it shows over the panel's buttons.
    panel.closedEarly = &BuildClosedEarlyMessage(victoryPanel, "Closed early: not shared");
}

}  // namespace glissade
