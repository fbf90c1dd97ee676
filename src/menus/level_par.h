#pragma once

#include <future>
#include <string>

#include "platform/core/behaviour.h"

namespace glissade {

class SwipeCounter;

// The par of a level that comes without one (a shared level, a level opened by link or
// code): its shortest solution, found beside the game and given to the swipe counter. A
// level that cannot be won, or is too crowded to tell soon, shows no par.
class LevelPar : public engine::Behaviour {
public:
    std::string code;
    SwipeCounter* counter = nullptr;

    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    std::future<int> solving_;
};

}  // namespace glissade
