/*
 * Matches the panel to the store's failure state, switching it only on a change.
 */
#include "menus/saving_notice.h"

#include "platform/host/host.h"

namespace glissade {

void SavingNotice::Update() {
    const bool failing = engine::Prefs().savingFails();
    if (panel && panel->activeSelf() != failing) panel->SetActive(failing);
}

}  // namespace glissade
