#pragma once

#include <string>

#include "platform/core/game_object.h"
#include "platform/core/math.h"
#include "play/win_booking.h"

namespace glissade {

class BlockHolder;

// How a board scene is set up.
struct BoardSceneSettings {
    // The scene builds its board from a stored level code (test play, user levels).
    bool isGeneratedLevel = false;
    // The scene's own level code, or "".
    std::string seed;
    // Slots get a collider for the editor's pointer ray.
    bool slotColliders = true;
    // Decode the stored level code when the scene starts.
    bool decodeOnStart = true;
    // How the scene's wins are booked; the editor's board books none.
    WinMode winMode = WinMode::editor;
};

// The centre of a slot: slot i is column i % 12, row i / 12; slot 0 is top-left on screen.
engine::vec3 SlotCentre(int index);
// The slot whose cell holds this point, or -1 off the board.
int SlotIndexAt(engine::vec3 position);

// The camera above the board, named "Main Camera". A camera looks along its object's local +z
// with local +y as the top of the screen; this one looks straight down with the top of the
// screen towards world -z, so that screen right is world -x.
engine::GameObject& BuildBoardCamera();

// Builds the board part of a scene: the "GameManager", the block catalogue and 204 slots.
// Returns the catalogue, so a scene can place blocks by hand.
BlockHolder& BuildBoardScene(const BoardSceneSettings& settings);

}  // namespace glissade
