#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/event.h"

namespace engine {

// The game's scene list by build index. Loading is deferred to the end of the frame.
class SceneManager {
public:
    using Recipe = std::function<void()>;

    void Register(int index, std::string name, Recipe recipe);
    // A scene that is not in the list is refused with a log line; the game goes on.
    bool Load(int index);
    bool Load(std::string_view name);

    int activeIndex() const { return active_; }
    const std::string& activeName() const;
    int sceneCount() const { return static_cast<int>(scenes_.size()); }
    // One past the highest registered index: the length of the scene list when some indices
    // are still unfilled (scenes the game does not have yet).
    int listEnd() const { return scenes_.empty() ? 0 : scenes_.rbegin()->first + 1; }
    bool loadPending() const { return pending_.has_value(); }

    // Raised with the scene's index once its objects are built, before their Start.
    Event<int> sceneLoaded;

private:
    friend class World;
    struct Scene {
        std::string name;
        Recipe recipe;
    };
    std::map<int, Scene> scenes_;
    std::optional<int> pending_;
    int active_ = -1;
};

// The scenes of the running host.
SceneManager& Scenes();

}  // namespace engine
