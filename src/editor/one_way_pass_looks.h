#pragma once

#include <string>
#include <vector>

#include "platform/core/behaviour.h"

namespace glissade {

class GroundSlot;

// In the editor, shows each one-way pass open or closed as the level's start will leave it,
// and follows every edit: a pass closed by a wall opens again once the wall is removed.
class OneWayPassLooks : public engine::Behaviour {
public:
    void Start() override;
    void LateUpdate() override;

private:
    void ShowPasses(const std::string& code);

    std::vector<GroundSlot*> slots_;
    std::string shown_;
};

}  // namespace glissade
