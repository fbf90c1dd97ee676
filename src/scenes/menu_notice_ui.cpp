#include "scenes/menu_notice_ui.h"

#include "menus/self_hiding_panel.h"
#include "platform/core/run_static.h"
#include "scenes/momentary_message_ui.h"
#include "scenes/ui_parts.h"

namespace glissade {

namespace {

// Long enough to read a sentence.
constexpr float kShownFor = 5.0f;
constexpr float kTextSize = 26.0f;

engine::RunStatic<std::string> waitingNotice{""};

class MenuNotice : public SelfHidingPanel {
public:
    MenuNotice() : SelfHidingPanel(kShownFor) {}
};

}  // namespace

void NoticeOnNextMenu(std::string text) {
    waitingNotice = std::move(text);
}

void BuildMenuNotice(engine::GameObject& mainScreen) {
    // Between the title and Play, over the board and no button.
    engine::GameObject& notice =
        BuildMessagePanel(mainScreen, "MenuNotice", waitingNotice.get(),
                          Anchored({0.5f, 0.5f}, {0.0f, 80.0f}, {500.0f, 130.0f}), kTextSize);
    notice.AddComponent<MenuNotice>();
    notice.SetActive(!waitingNotice.get().empty());
    waitingNotice = std::string();
}

}  // namespace glissade
