/*
 * Recomputes each child's cell on every late update, counting only children that have a
 * RectTransform, so others leave no gap.
 */
#include "platform/ui/grid_layout.h"

#include <algorithm>

#include "platform/core/game_object.h"
#include "platform/ui/rect_transform.h"

namespace engine {

void GridLayout::LateUpdate() {
    Apply();
}

void GridLayout::Apply() {
    // At least 1, since the index is divided by it below.
    const int perRow = std::max(columns, 1);
    const vec2 step = cellSize + spacing;
    int index = 0;
    for (Transform* child : transform().children()) {
        auto* rect = child->gameObject().GetComponent<RectTransform>();
        if (!rect) continue;
        rect->anchorMin = rect->anchorMax = {0.0f, 1.0f};
        rect->pivot = {0.0f, 1.0f};
        rect->sizeDelta = cellSize;
        // With default sizes and 3 columns, index 4 is column 1, row 1: (44, -44).
        rect->anchoredPosition = {padding.x + static_cast<float>(index % perRow) * step.x,
                                  -padding.y - static_cast<float>(index / perRow) * step.y};
        ++index;
    }
}

}  // namespace engine
