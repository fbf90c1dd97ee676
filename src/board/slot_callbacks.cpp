#include "board/slot_callbacks.h"

#include "board/generator.h"
#include "board/ground_slot.h"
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
    engine::GameObject* object = engine::FindObject("Generator");
    auto* generator = object ? object->GetComponent<Generator>() : nullptr;
    return generator && generator->dontGenerate;
}

GameManager* SceneGameManager() {
    engine::GameObject* object = engine::FindObject("GameManager");
    return object ? object->GetComponent<GameManager>() : nullptr;
}

}  // namespace

void SlotCallbacks::Call() {
    StoreSeed();
    engine::Scenes().Load(kTestPlayScene);
}

void SlotCallbacks::StoreSeed() {
    seed = "";
    rotationSeed = "";
    for (int i = 0; i < kSlotCount; ++i)
        CallSlot.Raise(i);
    seed->append(rotationSeed.get());
    engine::Prefs().SetString(prefkeys::kSeed, seed.get());
}

void SlotCallbacks::AddContent(std::string_view str, std::string_view _rot) {
    seed->append(str);
    rotationSeed->append(_rot);
}

bool SlotCallbacks::GenerateLevel() {
    if (GenerationForbidden()) return true;
    gm = SceneGameManager();
    engine::PreferenceStore& prefs = engine::Prefs();
    if (!prefs.HasKey(prefkeys::kSeed) && !prefs.HasKey(prefkeys::kRandomSeed)) return true;
    std::string code = prefs.GetString(prefkeys::kSeed, "");
    if (GameManager* manager = gm->get(); manager && !manager->seed.empty()) code = manager->seed;
    if (engine::Scenes().activeName() == kRandomUserLevel.name) {
        code = prefs.GetString(prefkeys::kRandomSeed, "");
    }
    if (code.size() != static_cast<std::size_t>(kLevelCodeLength)) return true;
    return GenerateLevel(code);
}

bool SlotCallbacks::GenerateLevel(std::string_view _seed) {
    if (_seed.size() != static_cast<std::size_t>(kLevelCodeLength)) return true;
    for (int i = 0; i < kSlotCount; ++i) {
        // The rotation digit is read first, then the kind.
        for (int position : {kSlotCount + i, i}) {
            if (!IsDecimalDigit(_seed[position])) {
                LogFailure(NotADigit(position, _seed[position]));
                return false;
            }
        }
        const int rotation = _seed[kSlotCount + i] - '0';
        const int kind = _seed[i] - '0';
        try {
            if (rotation != 0) {
                SetSlotWithRotation.Raise(i, kind, rotation);
            } else {
                SetSlot.Raise(i, kind);
            }
        } catch (const UnknownBlockKind& e) {
            LogFailure(e.what());
            return false;
        }
    }
    return true;
}

}  // namespace glissade
