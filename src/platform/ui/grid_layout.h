#pragma once

#include "platform/core/behaviour.h"
#include "platform/core/math.h"

namespace engine {

// Lays out the children of a UI element in rows from its top-left corner, in their order
// among the children, so reordering the children moves them in the grid. Applied after every
// update of the frame, before drawing.
class GridLayout : public Behaviour {
public:
    vec2 cellSize{40.0f, 40.0f};
    vec2 spacing{4.0f, 4.0f};
    vec2 padding{0.0f, 0.0f};
    int columns = 1;

    void LateUpdate() override;
    // Places every child now.
    void Apply();
};

}  // namespace engine
