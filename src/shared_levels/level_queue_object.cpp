#include "shared_levels/level_queue_object.h"

#include "platform/host/host.h"
#include "shared_levels/card_settings.h"
#include "shared_levels/next_level_queue.h"

namespace glissade {

engine::GameObject& CreateLevelQueueObject() {
    engine::GameObject& object = engine::CreateObject("NextLevelQueue");
    auto& queue = object.AddComponent<NextLevelQueue>();
    if (ActiveCardSettings()) queue.Trello = &object.AddComponent<TrelloFunctions>();
    return object;
}

}  // namespace glissade
