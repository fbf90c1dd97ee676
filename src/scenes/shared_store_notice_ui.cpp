#include "scenes/shared_store_notice_ui.h"

#include <string>

#include "art/sprite_names.h"
#include "menus/saving_notice.h"
#include "menus/self_hiding_panel.h"
#include "platform/core/world.h"
#include "scenes/ui_parts.h"

namespace glissade {

namespace {

// Above every scene's own canvases.
constexpr int kNoticeOrder = 50;
constexpr float kShownFor = 6.0f;
constexpr engine::Color kPanelColor{0.15f, 0.15f, 0.18f, 0.92f};
constexpr engine::Color kTextColor{1.0f, 1.0f, 1.0f, 1.0f};

class SharedStoreNotice : public SelfHidingPanel {
public:
    // Fixes the base's time here, so the component can be added without arguments.
    SharedStoreNotice() : SelfHidingPanel(kShownFor) {}
};

// The brief notice waits at the foot of the screen. The lasting one stands below the top row of
// buttons, over the menu's title and a level's name line, clear of the buttons at the foot of
// every screen.
const engine::UiPlacement kAtFoot = Anchored({0.5f, 0.0f}, {0.0f, 40.0f}, {500.0f, 96.0f});
const engine::UiPlacement kBelowTopRow = Anchored({0.5f, 1.0f}, {0.0f, -120.0f}, {500.0f, 80.0f});

// A panel over every scene and across scene changes; it takes no clicks, so what is under it
// still works.
engine::GameObject& AddNotice(const std::string& name, const std::string& text, float fontSize,
                              const engine::UiPlacement& placement) {
    engine::GameObject& canvas = engine::CreateCanvas(name + "Canvas", kNoticeOrder);
    engine::DontDestroyOnLoad(canvas);
    engine::GameObject& panel =
        AddImageElement(canvas, name, placement, sprites::kPanel, kPanelColor);
    panel.GetComponent<engine::Image>()->raycastTarget = false;
    AddLabel(panel, "Text", engine::FillParent(), text, fontSize, kTextColor);
    return panel;
}

}  // namespace

void AddSavingNotice() {
    engine::GameObject& panel = AddNotice(
        "SavingNotice",
        "Cannot save: the disk is full or read-only. Progress is kept and saved when it can be",
        20.0f, kBelowTopRow);
    panel.SetActive(false);
    panel.transform().parent()->gameObject().AddComponent<SavingNotice>().panel = &panel;
}

void ShowSharedStoreNotice() {
    AddNotice("SharedStoreNotice", "Another copy of the game is running: changes will not be kept",
              26.0f, kAtFoot)
        .AddComponent<SharedStoreNotice>();
}

}  // namespace glissade
