/*
 * Moves a level between the scene's board and its level code in the preferences. Storing writes
 * the board's code to the seed preference and to the shared seed and rotationSeed strings, which
 * AddContent can then extend. Generating goes the other way: one overload chooses the code, the
 * other checks its length, reads it and fills the board.
 */
#include "board/slot_callbacks.h"

#include "board/generator.h"
#include "board/ground_slot.h"
#include "board/slot_board.h"
#include "common/level_code.h"
#include "common/pref_keys.h"
#include "common/scene_ids.h"
#include "platform/core/log.h"
#include "platform/host/host.h"
#include "play/game_manager.h"

namespace glissade {

namespace {

void LogFailure(const std::string& why) {
    engine::LogWarning("could not decode the level code: " + why);
}

bool GenerationForbidden() {
    const auto* generator = engine::FindObjectOfType<Generator>();
    return generator && generator->dontGenerate;
}

}  // namespace

void SlotCallbacks::Call() {
    StoreSeed();
    engine::Scenes().Load(kTestPlayScene);
}

void SlotCallbacks::StoreSeed() {
    // One pass over the scene's board; a scene without one stores an empty code.
    const SlotBoard* board = engine::FindObjectOfType<SlotBoard>();
    seed = board ? board->Contents().LevelCode() : "";
    // The rotations start after the first kSlotCount characters. substr throws when it starts past
    // the end, so an empty code is handled apart.
    rotationSeed = seed->empty() ? "" : seed->substr(kSlotCount);
    engine::Prefs().SetString(prefkeys::kSeed, seed.get());
}

void SlotCallbacks::AddContent(std::string_view str, std::string_view _rot) {
    seed->append(str);
    rotationSeed->append(_rot);
}

bool SlotCallbacks::GenerateLevel() {
    if (GenerationForbidden()) return true;
    gm = engine::FindObjectOfType<GameManager>();
    engine::PreferenceStore& prefs = engine::Prefs();
    if (!prefs.HasKey(prefkeys::kSeed) && !prefs.HasKey(prefkeys::kRandomSeed)) return true;
    std::string code = prefs.GetString(prefkeys::kSeed, "");
    // A manager with a seed of its own overrides the stored code; the random user level below
    // overrides both.
    if (GameManager* manager = gm->get(); manager && !manager->seed.empty()) code = manager->seed;
    if (engine::Scenes().activeName() == kRandomUserLevel.name) {
        code = prefs.GetString(prefkeys::kRandomSeed, "");
    }
    return GenerateLevel(code);
}

bool SlotCallbacks::GenerateLevel(std::string_view _seed) {
    if (_seed.size() != static_cast<std::size_t>(kLevelCodeLength)) {
        // A code from a later game is worth a line; other lengths are ignored silently.
        if (HasVersionHeader(_seed)) LogFailure(*FindLevelCodeProblem(_seed));
        return true;
    }
    const SlotBoard* board = engine::FindObjectOfType<SlotBoard>();
    if (!board) return true;
    const LevelCodeReading reading = ReadLevelCode(_seed);
    try {
        // The board is filled before a reading problem is reported, so a code that goes wrong
        // part-way still sets its first slotsRead slots.
        board->Fill(reading.board, reading.slotsRead);
    } catch (const UnknownBlockKind& e) {
        LogFailure(e.what());
        return false;
    }
    if (reading.problem) {
        LogFailure(*reading.problem);
        return false;
    }
    return true;
}

}  // namespace glissade
