#pragma once

#include <string>
#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/ref.h"
#include "platform/core/run_static.h"
#include "shared_levels/retry_backoff.h"
#include "shared_levels/trello_functions.h"

namespace glissade {

// Keeps one level made by another player prepared under "NextLevel", so that a button can
// start it without waiting for the network. The one queue survives scene loads; after every
// load it counts the play list, draws a position, reads that card and accepts its title
// unless it is among the last `buffer` accepted codes, in which case it draws again.
class NextLevelQueue : public engine::Behaviour {
public:
    NextLevelQueue();

    inline static engine::RunStatic<engine::Ref<NextLevelQueue>> instance{nullptr};

    engine::Ref<TrelloFunctions> Trello;
    std::string seedList;
    int totalAvailable = 0;
    int buffer = 15;
    std::vector<std::string> noRandom;

    void Start() override;

    // Plays the prepared level, or prepares one and stays in the current scene.
    void StartNextRandomLevel();
    void PrepareNextRandomLevel(int scene);
    void SetAmount(int amount);
    void TryRandom();
    void RandomLevelAvailable(const TrelloCard& card);
    void InitiateNoRandomPrefs();
    void PushNoRandom(const std::string& code);
    void SaveNoRandomPrefs();

private:
    engine::Task TryAgain();

    RetryBackoff backoff_;
};

}  // namespace glissade
