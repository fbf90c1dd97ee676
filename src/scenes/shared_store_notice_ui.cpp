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
    SharedStoreNotice() : SelfHidingPanel(kShownFor) {}
};

// A panel at the foot of the screen, over every scene and across scene changes; it takes no
// clicks, so the buttons under it still work.
engine::GameObject& AddNotice(const std::string& name, const std::string& text, float fontSize) {
    engine::GameObject& canvas = engine::CreateCanvas(name + "Canvas", kNoticeOrder);
    engine::DontDestroyOnLoad(canvas);
    engine::GameObject& panel =
        AddImageElement(canvas, name, Anchored({0.5f, 0.0f}, {0.0f, 40.0f}, {500.0f, 96.0f}),
                        sprites::kPanel, kPanelColor);
    panel.GetComponent<engine::Image>()->raycastTarget = false;
    AddLabel(panel, "Text", engine::FillParent(), text, fontSize, kTextColor);
    return panel;
}

}  // namespace

void AddSavingNotice() {
    engine::GameObject& panel = AddNotice(
        "SavingNotice",
        "Cannot save: the disk is full or read-only. Progress is kept and saved when it can be",
        22.0f);
    panel.SetActive(false);
    panel.transform().parent()->gameObject().AddComponent<SavingNotice>().panel = &panel;
}

void ShowSharedStoreNotice() {
    AddNotice("SharedStoreNotice", "Another copy of the game is running: changes will not be kept",
              26.0f)
        .AddComponent<SharedStoreNotice>();
}

}  // namespace glissade
