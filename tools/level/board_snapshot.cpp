/*
 * Lets the game's board scene decode a level code, then copies its slots out. The code travels
 * through the host's "Seed" preference, which must be set before the scene loads.
 */
#include "board_snapshot.h"

#include <string>

#include "board/ground_slot.h"
#include "platform/host/headless_driver.h"
#include "scenes/board_scene.h"

namespace glissade {

BoardSnapshot DecodeBoard(std::string_view code) {
    engine::Host host;
    host.prefs().SetString("Seed", std::string(code));
    host.scenes().Register(0, "Board", [] { BuildBoardScene({.isGeneratedLevel = true}); });
    host.LoadSceneNow(0);
    engine::HeadlessDriver(host).Frame();

    // Slots are filed by their own index, so the order of the host's objects does not matter; an
    // index with no slot object keeps kind 0 and rotation 0.
    BoardSnapshot snapshot{};
    for (const auto& object : host.objects()) {
        if (const auto* slot = object->GetComponent<GroundSlot>()) {
            snapshot.at(slot->index) = {slot->holdingIndex, slot->rotation};
        }
    }
    return snapshot;
}

}  // namespace glissade
