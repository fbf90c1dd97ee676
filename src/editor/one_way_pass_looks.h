#pragma once

#include <string>

#include "platform/core/behaviour.h"

namespace glissade {

class SlotBoard;

// In the editor, shows each one-way pass open or closed as the level's start will leave it,
// and follows every edit: a pass closed by a wall opens again once the wall is removed.
class OneWayPassLooks : public engine::Behaviour {
public:
    // The board being edited, set with the scene.
    const SlotBoard* board = nullptr;

    void LateUpdate() override;

private:
    void ShowPasses(const std::string& code);

    std::string shown_;
};

}  // namespace glissade
