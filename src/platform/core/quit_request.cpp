/*
 * Keeps the quit request as a flag that the frame loop can poll.
 */
#include "platform/core/quit_request.h"

#include "platform/core/run_static.h"

namespace engine {

namespace {
RunStatic<bool> requested{false};
}  // namespace

void RequestQuit() {
    requested = true;
}

bool QuitRequested() {
    return requested.get();
}

}  // namespace engine
