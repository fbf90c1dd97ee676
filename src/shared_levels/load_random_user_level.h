#pragma once

#include <string>
#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/ref.h"
#include "shared_levels/retry_backoff.h"
#include "shared_levels/trello_functions.h"

namespace glissade {

// A loader that lives in its scene only: it counts the play list when it starts, and
// LoadRandom draws a card not among the last `buffer` accepted codes and plays it at once.
class LoadRandomUserLevel : public engine::Behaviour {
public:
    LoadRandomUserLevel();

    engine::Ref<TrelloFunctions> Trello;
    std::string seedList;
    int totalAvailable = 0;
    int buffer = 5;
    std::vector<std::string> noRandom;

    void Start() override;
    void SetAmount(int amount);
    void LoadRandom();
    void RandomLevelAvailable(const TrelloCard& card);

private:
    engine::Task TryAgain();

    RetryBackoff backoff_;
};

}  // namespace glissade
