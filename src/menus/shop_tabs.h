#pragma once

#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/game_object.h"
#include "platform/render/material.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace glissade {

// The shop's tabs: one page shows at a time and its tab is marked. The other pages are
// switched off, so none of their buttons takes a click.
class ShopTabs : public engine::Behaviour {
public:
    struct Tab {
        engine::Image* button = nullptr;
        engine::Text* label = nullptr;
        engine::GameObject* page = nullptr;
    };
    std::vector<Tab> tabs;
    engine::Color chosenColor{1.0f};
    engine::Color chosenTextColor{0.0f, 0.0f, 0.0f, 1.0f};
    engine::Color otherColor{1.0f, 1.0f, 1.0f, 0.2f};
    engine::Color otherTextColor{1.0f};

    // Shows the first tab once every page has started, so a page waits for its tab only to be
    // seen, never to set itself up.
    void Update() override;

    // A tab's press handler.
    void Show(int index);
    int shown() const { return shown_; }

private:
    int shown_ = 0;
    bool arranged_ = false;
};

}  // namespace glissade
