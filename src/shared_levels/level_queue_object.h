#pragma once

#include "platform/core/game_object.h"

namespace glissade {

// The surviving object "NextLevelQueue": the queue with a card client of its own, so the
// client lives exactly as long as the queue. Uploads may use the same client, which then
// outlives the scene that posts. Without active card settings the object holds no client
// and the queue only replays what it already prepared.
engine::GameObject& CreateLevelQueueObject();

// Card settings that arrive once the game runs (a page's card service answering late) give
// the live queue its client, and it prepares a level at once.
void ConnectLevelQueue();

}  // namespace glissade
