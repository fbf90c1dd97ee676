#pragma once

#include "platform/core/behaviour.h"
#include "platform/core/math.h"

namespace glissade {

class PinchZoomMove;

// The editor camera for a mouse and a keyboard, within the bounds of the touch camera beside
// it: Ctrl and the wheel or the + and - keys (tapped or held) zoom, a drag with the middle
// button or the arrow keys (WASD) pan. The plain wheel is left to turning blocks.
class DeskCameraMove : public engine::Behaviour {
public:
    void Update() override;

private:
    void Zoom(PinchZoomMove& camera) const;
    void DragPan(PinchZoomMove& camera);
    void KeyPan(PinchZoomMove& camera) const;

    engine::vec2 lastPointer_{0.0f};
};

}  // namespace glissade
