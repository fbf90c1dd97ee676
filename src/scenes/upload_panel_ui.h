#pragma once

#include "platform/core/game_object.h"

namespace glissade {

class RecordMovement;

// The offer to share the level, below the test play's victory panel: the "UploadButton"
// panel (its label, the price, pay with coins, watch a video), the thank-you shown after the
// upload, and the back-to-editor button that the thank-you replaces.
void BuildUploadPanel(engine::GameObject& victoryPanel, RecordMovement& recorder);

}  // namespace glissade
