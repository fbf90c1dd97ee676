#pragma once

#include "platform/core/behaviour.h"
#include "platform/core/math.h"

namespace glissade {

// Two fingers move the editor camera so that the board follows them: spreading lowers it,
// pinching raises it, moving both slides it over the board, within bounds set with the scene.
class PinchZoomMove : public engine::Behaviour {
public:
    float minX = 0.0f;
    float maxX = 0.0f;
    float minY = 0.0f;
    float maxY = 0.0f;
    float minZ = 0.0f;
    float MaxZ = 0.0f;

    void Update() override;
    // Moves the camera by the offset and keeps it within the bounds; the mouse and the keys
    // move it through here too.
    void MoveWithin(engine::vec3 offset);

private:
    void Zoom(engine::vec2 p0, engine::vec2 d0, engine::vec2 p1, engine::vec2 d1);
    void Pan(engine::vec2 d0, engine::vec2 d1);
};

}  // namespace glissade
