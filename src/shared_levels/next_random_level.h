#pragma once

#include "platform/core/behaviour.h"
#include "platform/core/game_object.h"

namespace glissade {

// The three ways into the next random level. Each updates the session counters, restarts
// the skip timer, then asks the queue to start its prepared level; the counters change even
// when no level is prepared and the player stays where they are, told so by `notReady`.
class NextRandomLevel : public engine::Behaviour {
public:
    // Shown when no level is ready to start (none fetched yet, or the service out of reach).
    engine::GameObject* notReady = nullptr;
    // Shown instead, where set, while no card service can be reached.
    engine::GameObject* offline = nullptr;

    // Begins a session.
    void ClickFromMenu();
    // Counts a completed level.
    void Click();
    // Counts a skipped level.
    void ClickFromSkip();

private:
    void StartLevel();
};

}  // namespace glissade
