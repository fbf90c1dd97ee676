/*
 * Numbers sprites by their index in the current list, found by a linear search.
 */
#include "platform/ui/sprite_catalog.h"

#include <array>

#include "platform/ui/widget_sprites.h"

namespace engine {

namespace {

constexpr std::array<std::string_view, 3> kWidgetSprites{sprites::kPanel, sprites::kRoundButton,
                                                         sprites::kPill};
// A view, not a copy; it starts on the widget sprites.
std::span<const std::string_view> order = kWidgetSprites;

}  // namespace

void SetSpriteOrder(std::span<const std::string_view> names) {
    // An empty list brings the widget sprites back.
    order = names.empty() ? std::span<const std::string_view>(kWidgetSprites) : names;
}

int SpriteNumber(std::string_view sprite) {
    for (std::size_t i = 0; i < order.size(); ++i) {
        if (sprite == order[i]) return static_cast<int>(i);
    }
    return 0;
}

}  // namespace engine
