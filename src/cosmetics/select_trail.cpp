/*
 * Runs one trail button: each frame it shows whether its trail is owned and worn, and a press
 * either offers the trail for sale or wears it and saves the choice. The preference store is the
 * only link between buttons, so a change made by one shows on the others at their next update.
 */
#include "cosmetics/select_trail.h"

#include <string>

#include "common/pref_keys.h"
#include "cosmetics/buy_skin_window.h"
#include "platform/host/host.h"
#include "play/player_movement.h"
#include "play/trail_preview.h"

namespace glissade {

namespace {

std::string OwnershipKey(int index) {
    return "TrailPurchased" + std::to_string(index);
}

}  // namespace

void SelectTrail::Start() {
    if (buttonLabel) buttonLabel->text = trailHolder->trailList.at(index)->gameObject().name();
    // Each button writes this key, whatever its own index, so trail 0 counts as owned without a
    // purchase.
    engine::Prefs().SetInt(OwnershipKey(0), 1);
}

void SelectTrail::Update() {
    if (lockIcon) lockIcon->SetActive(!Owned());
    // With no saved choice the default 0 marks the free trail as worn.
    if (inUseMark) inUseMark->SetActive(engine::Prefs().GetInt(prefkeys::kTrail, 0) == index);
}

void SelectTrail::Preview() {
    if (!Owned()) {
        buyWindow->SetActive(true);
        buyWindow->GetComponent<BuySkinWindow>()->InstantiateTrail(std::to_string(index), cost,
                                                                   index);
        return;
    }
    trailHolder->StopAll();
    if (player && player->trails) player->trails->StopAll();
    trailHolder->Activate(index);
    engine::Prefs().SetInt(prefkeys::kTrail, index);
}

bool SelectTrail::Owned() const {
    return engine::Prefs().HasKey(OwnershipKey(index));
}

}  // namespace glissade
