#pragma once

#include <string>
#include <string_view>

#include "platform/core/event.h"
#include "platform/core/ref.h"
#include "platform/core/run_static.h"

namespace glissade {

class GameManager;

// The level code's encoder and decoder, and the events through which they talk to the slots.
class SlotCallbacks {
public:
    // Raised by the encoder with a slot index; that slot answers with AddContent.
    static inline engine::Event<int> CallSlot;
    // Raised by the decoder: slot index and block kind, for slots whose rotation is 0.
    static inline engine::Event<int, int> SetSlot;
    // Raised by the decoder: slot index, block kind and rotation.
    static inline engine::Event<int, int, int> SetSlotWithRotation;
    // Raised by the editor's clear button (as LevelEditorModeButtons::ClearAll); every slot
    // of the board subscribes its clear operation while it exists.
    static inline engine::Event<> ClearAll;

    // While encoding, the block kinds collected so far; after it, the whole level code.
    static inline engine::RunStatic<std::string> seed{""};
    // While encoding, the rotations collected so far.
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
    // Decodes the given code slot by slot; false when it failed part-way.
    static bool GenerateLevel(std::string_view _seed);
};

}  // namespace glissade
