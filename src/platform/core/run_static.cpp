/*
 * Collects reset callbacks and runs them in registration order on request.
 */
#include "platform/core/run_static.h"

#include <vector>

namespace engine {

namespace {
std::vector<std::function<void()>>& Resets() {
    // Created on first use, so static initialisers in other files can register in whatever order
    // they run.
    static std::vector<std::function<void()>> resets;
    return resets;
}
}  // namespace

void detail::RegisterRunStaticReset(std::function<void()> reset) {
    Resets().push_back(std::move(reset));
}

void ResetRunStatics() {
    for (auto& reset : Resets())
        reset();
}

}  // namespace engine
