/*
 * Answers waiting rewarded videos oldest first, removing each from the queue before its handler
 * runs so that the handler may request another.
 */
#include "platform/services/recording_services.h"

namespace engine {

void RecordingAdService::Finish(AdResult result) {
    if (pending.empty()) return;
    ResultHandler handler = std::move(pending.front());
    pending.erase(pending.begin());
    if (handler) handler(result);
}

}  // namespace engine
