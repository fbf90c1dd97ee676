#pragma once

#include "platform/core/behaviour.h"

namespace glissade {

// The three ways into the next random level. Each updates the session counters, restarts
// the skip timer, then asks the queue to start its prepared level; the counters change even
// when no level is prepared and the player stays where they are.
class NextRandomLevel : public engine::Behaviour {
public:
    // Begins a session.
    void ClickFromMenu();
    // Counts a completed level.
    void Click();
    // Counts a skipped level.
    void ClickFromSkip();

private:
    static void StartLevel();
};

}  // namespace glissade
