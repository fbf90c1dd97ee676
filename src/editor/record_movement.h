#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "common/direction.h"
#include "platform/core/behaviour.h"
#include "platform/core/task.h"
#include "platform/render/screen_capture.h"

namespace glissade {

// The test play's recorder: every move the cube starts as a two-character token ("u,", "d,",
// "l,", "r,"), and one screenshot of the level.
class RecordMovement : public engine::Behaviour {
public:
    // The recorded solution so far.
    std::string movements;
    // Nothing until it is taken; released after the upload, or with the scene.
    std::optional<engine::CapturedImage> screenshot;

    void Start() override;

    void GotSwipe(Direction direction);
    void DestroyTexture();

private:
    engine::Task TakeScreenshot();
};

// The token that records a swipe this way; "" for none.
std::string_view SwipeToken(Direction direction);

}  // namespace glissade
