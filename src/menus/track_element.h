#pragma once

#include "platform/core/behaviour.h"
#include "platform/ui/rect_transform.h"

namespace glissade {

// Keeps a UI element exactly over another one, which may be on another canvas, so an overlay
// can frame something that lies below it.
class TrackElement : public engine::Behaviour {
public:
    engine::RectTransform* target = nullptr;

    void LateUpdate() override;
};

}  // namespace glissade
