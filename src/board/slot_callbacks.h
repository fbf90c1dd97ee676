#pragma once

#include <string>
#include <string_view>

#include "platform/core/event.h"
#include "platform/core/ref.h"
#include "platform/core/run_static.h"

namespace glissade {

class GameManager;

// Stores the scene's board as a level code and fills it from one, in one pass over the
// scene's SlotBoard; the slot events stay for whoever raises them.
class SlotCallbacks {
public:
    // A slot index; that slot answers with AddContent.
    static inline engine::Event<int> CallSlot;
    // Slot index and block kind: that slot takes a new unturned block.
    static inline engine::Event<int, int> SetSlot;
    // Slot index, block kind and rotation: that slot takes a new block and turns it.
    static inline engine::Event<int, int, int> SetSlotWithRotation;
    // Raised by the editor's clear button (as LevelEditorModeButtons::ClearAll); every slot
    // of the board subscribes its clear operation while it exists.
    static inline engine::Event<> ClearAll;

    // The last level code stored (AddContent appends block kinds to it).
    static inline engine::RunStatic<std::string> seed{""};
    // The rotations of the last code stored (AddContent appends to them).
    static inline engine::RunStatic<std::string> rotationSeed{""};
    // The scene's game manager as found by the last decoding.
    static inline engine::RunStatic<engine::Ref<GameManager>> gm{nullptr};

    // Encodes the board into "Seed" and loads the test play.
    static void Call();
    // Encodes the board into "Seed" and stays: the editor's way out keeps the board.
    static void StoreSeed();
    static void AddContent(std::string_view str, std::string_view _rot);

    // Picks the scene's level code and decodes it. False when a decoding failed part-way
    // (the caller then skips its own start-up work); stopping early for any other reason
    // (no stored code, a code of another length, a Generator that forbids it) is not a failure.
    static bool GenerateLevel();
    // Fills the board from the given code in slot order; false when it failed part-way.
    static bool GenerateLevel(std::string_view _seed);
};

}  // namespace glissade
