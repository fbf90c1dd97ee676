/*
 * Builds the queue object and hands a live queue its client when settings come late. A queue that
 * already has one is left alone, so a repeated call adds nothing.
 */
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

void ConnectLevelQueue() {
    NextLevelQueue* queue = NextLevelQueue::instance.get().get();
    const CardSettings* settings = ActiveCardSettings();
    if (!queue || queue->Trello || !settings) return;
    // The queue may lack a list id until now, and the preparation below counts by it.
    queue->seedList = settings->playList;
    queue->Trello = &queue->gameObject().AddComponent<TrelloFunctions>();
    queue->PrepareNextRandomLevel(engine::Scenes().activeIndex());
}

}  // namespace glissade
