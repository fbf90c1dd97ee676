/*
 * Stores the code in a fresh host's preferences, loads a board scene and runs one frame before
 * reading the slots; with no SlotBoard in the scene it returns a default LevelBoard.
 */
#include "board_snapshot.h"

#include <string>

#include "board/slot_board.h"
#include "common/pref_keys.h"
#include "platform/host/headless_driver.h"
#include "scenes/board_scene.h"

namespace glissade {

LevelBoard DecodeBoard(std::string_view code) {
    engine::Host host;
    host.prefs().SetString(prefkeys::kSeed, std::string(code));
    host.scenes().Register(0, "Board", [] { BuildBoardScene({.isGeneratedLevel = true}); });
    host.LoadSceneNow(0);
    engine::HeadlessDriver(host).Frame();
    const SlotBoard* board = host.FindObjectOfType<SlotBoard>();
    return board ? board->Contents() : LevelBoard{};
}

}  // namespace glissade
