#pragma once

namespace engine {

// A system above the core that takes part in every frame of the world (physics, UI events,
// particles, drawing). Each call comes at a fixed point of the frame order; the defaults do
// nothing.
class FrameSystem {
public:
    virtual ~FrameSystem() = default;

    // Before the frame's clock moves on: the frame's input is final.
    virtual void BeginFrame() {}
    // After each fixed step's callbacks.
    virtual void FixedStep(float /*step*/) {}
    // After the late updates: the frame's state is final and about to be drawn.
    virtual void LateFrame(float /*deltaTime*/) {}
    // The drawing phase.
    virtual void Draw() {}
    // After the frame, before the next one's input comes.
    virtual void EndFrame() {}
    // An object was marked for destruction or changed layer: answers kept about the
    // objects (ray casts) are stale.
    virtual void ObjectsChanged() {}
};

}  // namespace engine
