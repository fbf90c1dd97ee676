/*
 * Keeps the scenes by index and notes which one to load next. Load only records the request, so a
 * second one made before the first is taken replaces it.
 */
#include "platform/core/scene_manager.h"

#include <string>

#include "platform/core/log.h"

namespace engine {

void SceneManager::Register(int index, std::string name, Recipe recipe) {
    scenes_[index] = Scene{std::move(name), std::move(recipe)};
}

bool SceneManager::Load(int index) {
    if (!scenes_.contains(index)) {
        LogWarning("there is no scene with index " + std::to_string(index));
        return false;
    }
    pending_ = index;
    return true;
}

bool SceneManager::Load(std::string_view name) {
    for (const auto& [index, scene] : scenes_) {
        // Indices are visited in ascending order, so the lowest wins when names repeat.
        if (scene.name == name) return Load(index);
    }
    LogWarning("there is no scene named " + std::string(name));
    return false;
}

const std::string& SceneManager::activeName() const {
    // Gives the returned reference something lasting when no scene is active.
    static const std::string none;
    auto it = scenes_.find(active_);
    return it == scenes_.end() ? none : it->second.name;
}

}  // namespace engine
