/*
 * Leaves a level by build index: the active scene's index plus one, or the fixed menu index.
 */
#include "menus/menu_victory_buttons.h"

#include "common/scene_ids.h"
#include "platform/host/host.h"

namespace glissade {

void MenuVictoryButtons::NextLevel() {
    engine::Scenes().Load(engine::Scenes().activeIndex() + 1);
}

void MenuVictoryButtons::BackToMenu() {
    engine::Scenes().Load(kMainMenuScene);
}

}  // namespace glissade
