#pragma once

#include "platform/core/game_object.h"

namespace glissade {

// The recipes of the blocks with more than one part.
void BuildCube(engine::GameObject& root);
void BuildOneTimePass(engine::GameObject& root);
void BuildOneWayPass(engine::GameObject& root);

}  // namespace glissade
