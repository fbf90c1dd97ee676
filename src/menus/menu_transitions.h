#pragma once

#include "platform/core/behaviour.h"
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
    engine::RectTransform* backButton = nullptr;
    engine::RectTransform* coinWallet = nullptr;
    engine::RectTransform* vibrateToggle = nullptr;

    void Start() override;

    // Press handler: on to the cosmetics screen.
    void TransitionSkins();
    // Press handler: back to the main screen.
    void TransitionMenu();

private:
    engine::Task ToSkins();
    engine::Task ToMenu();
};

}  // namespace glissade
