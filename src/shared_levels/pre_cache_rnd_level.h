#pragma once

#include <optional>
#include <string>

#include "platform/core/behaviour.h"
#include "platform/core/ref.h"
#include "shared_levels/trello_functions.h"

namespace glissade {

// A loader that lives in its scene only: it draws one card of the play list when it starts
// and LoadNextRandomLevel plays it. It keeps no history.
class PreCacheRndLevel : public engine::Behaviour {
public:
    PreCacheRndLevel();

    engine::Ref<TrelloFunctions> Trello;
    std::string seedList;
    std::optional<TrelloCard> cachedCard;
    int totalAvailable = 0;

    void Start() override;
    void SetAmount(int amount);
    void LoadRandom();
    void RandomLevelAvailable(const TrelloCard& card);
    // Does nothing while no card has arrived.
    void LoadNextRandomLevel();
};

}  // namespace glissade
