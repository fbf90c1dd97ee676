/*
 * Starts the decoding of the stored level with the scene and ignores its result, as nothing here
 * follows it.
 */
#include "board/decode_stored_level.h"

#include "board/slot_callbacks.h"

namespace glissade {

void DecodeStoredLevel::Start() {
    SlotCallbacks::GenerateLevel();
}

}  // namespace glissade
