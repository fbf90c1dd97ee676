#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/ref.h"
#include "platform/core/run_static.h"
#include "shared_levels/level_deck.h"
#include "shared_levels/retry_backoff.h"
#include "shared_levels/trello_functions.h"

namespace glissade {

// Keeps one level made by another player prepared under "NextLevel", so that a button can
// start it without waiting for the network. The one queue survives scene loads; after every
// load it reads one page of the play list at a random point (a list of any size costs one
// page), draws a position in it, takes that card and accepts its title unless it is among
// the last `buffer` accepted codes, in which case it draws a new page. One preparation runs at a
// time, positions are dealt like cards from a shuffled deck, and once every card of the page
// has been refused in a row the one accepted longest ago is taken, so a list no longer than
// the history (drawn from whole) still cycles through all its levels.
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

    // Plays the prepared level, or prepares one and stays in the current scene; true when a
    // level starts.
    bool StartNextRandomLevel();
    void PrepareNextRandomLevel(int scene);
    void SetAmount(int amount);
    void TryRandom();
    void RandomLevelAvailable(const TrelloCard& card);
    void InitiateNoRandomPrefs();
    void PushNoRandom(const std::string& code);
    void SaveNoRandomPrefs();

private:
    enum class Awaiting { nothing, count, card, retry };

    engine::Task TryAgain();
    // Reads a page at a random point of the list; SetAmount hears how many cards it holds.
    void DrawPage();
    // A request or a retry of this queue is still on its way; a request that ended without
    // a reply for the queue (a read past the list's end) leaves nothing on its way.
    bool Preparing() const;
    void Accept(const std::string& code);
    // The refused card's code when every card of the list has now been refused in a row.
    std::optional<std::string> RefuseFromHistory(const std::string& code);

    RetryBackoff backoff_;
    LevelDeck deck_;
    Awaiting awaiting_ = Awaiting::nothing;
    int drawnPosition_ = 0;
    // Of the codes refused from the history in this preparation, the one accepted first.
    std::string longestAgo_;
};

}  // namespace glissade
