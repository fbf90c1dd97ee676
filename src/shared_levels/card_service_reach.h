#pragma once

#include "platform/core/run_static.h"

namespace glissade {

// False while the game cannot reach a card service (a web page started offline, or its service
// down): Community then says that shared levels need the network, instead of replaying a
// level kept from an earlier visit. The desktop game always has its own service.
inline engine::RunStatic<bool> cardServiceReachable{true};

}  // namespace glissade
