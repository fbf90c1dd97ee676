#include "play/game_manager.h"

namespace glissade {

void GameManager::Awake() {
    generatedLevel = isGeneratedLevel;
}

}  // namespace glissade
