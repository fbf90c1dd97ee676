#pragma once

#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/game_object.h"
#include "platform/core/math.h"
#include "platform/ui/rect_transform.h"

namespace glissade {

// Slides the menu's panels between the main screen and the cosmetics screen. A transition
// started while another runs replaces it: the old one's late step never happens, and every
// panel goes on from where it is to its new target, so no panel is left halfway.
class MenuTransitions : public engine::Behaviour {
public:
    engine::RectTransform* mainButtons = nullptr;
    engine::RectTransform* colorPalette = nullptr;
    engine::RectTransform* trails = nullptr;
    // The shop's tab bar, above the panels.
    engine::RectTransform* tabs = nullptr;
    engine::RectTransform* backButton = nullptr;
    engine::RectTransform* coinWallet = nullptr;
    engine::RectTransform* vibrateToggle = nullptr;
    // Parts of the main screen hidden while the cosmetics screen is open.
    std::vector<engine::GameObject*> hiddenWithShop;
    // Parts shown only while the cosmetics screen is open.
    std::vector<engine::GameObject*> shownWithShop;
    // Moves the main camera while the cosmetics screen is open, so that the preview board
    // shows in the room the shop's panels leave free.
    engine::vec3 previewShift{0.0f};

    void Start() override;

    // Press handler: on to the cosmetics screen.
    void TransitionSkins();
    // Press handler: back to the main screen.
    void TransitionMenu();
    // True from the move to the cosmetics screen until the move back.
    bool ShopOpen() const { return shopOpen_; }

private:
    void ShowMainScreen(bool shown);
    engine::Task ToSkins();
    engine::Task ToMenu();

    bool shopOpen_ = false;
    bool cameraShifted_ = false;
};

}  // namespace glissade
