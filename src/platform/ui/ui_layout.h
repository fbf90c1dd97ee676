#pragma once

#include "platform/core/math.h"
#include "platform/ui/rect_transform.h"

namespace engine {

class GameObject;

// A rectangle on the screen in pixels, y up.
struct ScreenRect {
    vec2 min{0.0f};
    vec2 max{0.0f};

    vec2 size() const { return max - min; }
    vec2 centre() const { return (min + max) * 0.5f; }
    bool Contains(vec2 p) const {
        return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y;
    }
};

// How canvas units map to pixels: the canvas's reference size is scaled to fit the screen
// whole, and the canvas covers the whole screen (extra room goes to the longer side).
float CanvasScale(const Canvas& canvas);

// The screen rectangle of a UI element: its anchors within its parent's rectangle, its pivot,
// anchored position and size, scaled about its pivot by its object's local scale. An element
// outside any canvas gets an empty rectangle.
ScreenRect ScreenRectOf(const RectTransform& rect);
// The same rectangle for an element that is not a canvas, given its parent's rectangle (the
// whole screen where the parent has no rect transform) and its canvas's scale: for walking a
// tree from the top without finding each element's parents again.
ScreenRect ScreenRectWithin(const RectTransform& rect, ScreenRect outer, float scale);
// The whole screen: the rectangle of every canvas.
ScreenRect CanvasRect();

// The canvas an object belongs to (its own or its nearest parent's), or null.
Canvas* CanvasOf(const GameObject& object);

}  // namespace engine
