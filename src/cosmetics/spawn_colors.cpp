/*
 * Creates one cell per generated colour under its own transform and hands each the shared windows
 * and handler.
 */
#include "cosmetics/spawn_colors.h"

#include "cosmetics/color_node.h"
#include "cosmetics/generated_colors.h"
#include "platform/host/host.h"

namespace glissade {

void SpawnColors::Awake() {
    for (CustomColor& color : GeneratedColors()) {
        engine::GameObject& cell =
            engine::Instantiate(colorNodeTemplate, {}, engine::kIdentity, &transform());
        auto* node = cell.GetComponent<ColorNode>();
        // A cell without a ColorNode stays in the grid but gets no colour or links.
        if (!node) continue;
        node->handler = handler;
        node->buySkinWindow = buyWindow;
        node->customColor = std::move(color);
        node->sameColorErrorWindow = sameColorErrorWindow;
    }
}

}  // namespace glissade
