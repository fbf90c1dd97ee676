#include "scenes/shared_store_notice_ui.h"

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
    SharedStoreNotice() : SelfHidingPanel(kShownFor) {}
};

}  // namespace

void AddSavingNotice() {
    engine::GameObject& canvas = engine::CreateCanvas("SavingNoticeCanvas", kNoticeOrder);
    engine::DontDestroyOnLoad(canvas);
    engine::GameObject& panel = AddImageElement(
        canvas, "SavingNotice", Anchored({0.5f, 0.0f}, {0.0f, 40.0f}, {500.0f, 96.0f}),
        sprites::kPanel, kPanelColor);
    panel.GetComponent<engine::Image>()->raycastTarget = false;
    AddLabel(
        panel, "Text", engine::FillParent(),
        "Cannot save: the disk is full or read-only. Progress is kept and saved when it can be",
        22.0f, kTextColor);
    panel.SetActive(false);
    canvas.AddComponent<SavingNotice>().panel = &panel;
}

void ShowSharedStoreNotice() {
    engine::GameObject& canvas = engine::CreateCanvas("SharedStoreNoticeCanvas", kNoticeOrder);
    engine::DontDestroyOnLoad(canvas);
    engine::GameObject& panel = AddImageElement(
        canvas, "SharedStoreNotice", Anchored({0.5f, 0.0f}, {0.0f, 40.0f}, {500.0f, 96.0f}),
        sprites::kPanel, kPanelColor);
    panel.GetComponent<engine::Image>()->raycastTarget = false;
    AddLabel(panel, "Text", engine::FillParent(),
             "Another copy of the game is running: changes will not be kept", 26.0f, kTextColor);
    panel.AddComponent<SharedStoreNotice>();
}

}  // namespace glissade
