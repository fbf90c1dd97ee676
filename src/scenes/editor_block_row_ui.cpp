#include "scenes/editor_block_row_ui.h"

#include <algorithm>
#include <glm/geometric.hpp>
#include <string>

#include "art/sprite_names.h"
#include "common/block_kind.h"
#include "cosmetics/palettes.h"
#include "editor/block_selection.h"
#include "editor/button_links.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "scenes/editor_ui_parts.h"
#include "scenes/ui_parts.h"

namespace glissade {

namespace {

// The chosen block's name stands out against the dark menu.
constexpr engine::Color kSelectedLabel{0.45f, 0.80f, 1.0f, 1.0f};
constexpr engine::Color kEmptyIcon{0.55f, 0.56f, 0.62f, 1.0f};
constexpr engine::vec2 kButtonSize{58.0f, 80.0f};
constexpr float kButtonSpacing = 59.0f;
constexpr float kTileSize = 52.0f;
constexpr float kIconSize = 34.0f;
constexpr float kNameSize = 13.0f;
constexpr float kNameHeight = 24.0f;
constexpr float kLeastIconContrast = 0.3f;
// The width the row may take on the narrowest canvas (540 units): more kinds than fit there
// make every button smaller rather than push the row off a phone's screen.
constexpr float kRowRoom = 530.0f;

engine::Color PaintOf(IconPaint paint) {
    const ScriptableColorPalette& palette = CurrentPalette();
    switch (paint) {
        case IconPaint::cube:
            return palette.playerMain;
        case IconPaint::block:
            return palette.cubeMain;
        case IconPaint::border:
            return palette.cubeBorder;
        case IconPaint::empty:
            break;
    }
    return kEmptyIcon;
}

// A palette may paint a block almost like the ground; its icon must still show.
engine::Color VisibleOn(engine::Color paint, engine::Color tile) {
    // Straight-line distance between the red, green and blue parts; alpha is left out. Greys of
    // 0.5 and 0.6 are about 0.17 apart, so the icon gets the readable colour instead; 0.5 and 0.7
    // are about 0.35 apart, and the palette's paint stays.
    const float distance = glm::distance(engine::vec3(paint), engine::vec3(tile));
    return distance < kLeastIconContrast ? ReadableOn(tile) : paint;
}

// The block on a tile of the ground's colour, as it stands on the board.
void AddIcon(engine::GameObject& button, const BlockKindInfo& look, float fit) {
    const engine::Color ground = CurrentPalette().groundMain;
    engine::GameObject& tile =
        AddImageElement(button, "Tile", Anchored({0.5f, 1.0f}, {}, engine::vec2(kTileSize * fit)),
                        sprites::kPanel, ground);
    AddImageElement(tile, "Icon", Anchored({0.5f, 0.5f}, {}, engine::vec2(kIconSize * fit)),
                    look.icon.data(), VisibleOn(PaintOf(look.paint), ground));
}

engine::Text& AddBlockButton(engine::GameObject& menu, engine::vec2 position, float fit, int kind,
                             ButtonLinks& links, RaycastSpawn& spawn) {
    const BlockKindInfo& look = kBlockKinds[static_cast<std::size_t>(kind)];
    // Invisible, but it catches the pointer over the whole button.
    engine::GameObject& button = AddImageElement(
        menu, "Block " + std::string(look.label),
        Anchored({0.5f, 0.0f}, position, kButtonSize * fit), "", engine::Color{0.0f});
    AddIcon(button, look, fit);
    engine::Text& name = AddLabel(
        button, "Label", Anchored({0.5f, 0.0f}, {}, engine::vec2(kButtonSize.x, kNameHeight) * fit),
        std::string(look.label), kNameSize * fit, editor_colors::kLabel);
    auto& selection = name.gameObject().AddComponent<BlockSelection>();
    selection.selected = kSelectedLabel;
    selection.mySelection = static_cast<BlockSelection::blockSelected>(kind);
    selection.buttonLinks = &links;
    button.AddComponent<engine::Button>().AddListener([&selection] { selection.Pressed(); });
    GuardsBoard(button, spawn);
    return name;
}

}  // namespace

void AddBlockRow(engine::GameObject& menu, engine::vec2 bottomCentre, ButtonLinks& links,
                 RaycastSpawn& spawn) {
    const float width = kButtonSpacing * (kBlockKindCount - 1) + kButtonSize.x;
    const float fit = std::min(1.0f, kRowRoom / width);
    const float spacing = kButtonSpacing * fit;
    const float first = bottomCentre.x - spacing * (kBlockKindCount - 1) / 2.0f;
    for (int kind = 0; kind < kBlockKindCount; ++kind) {
        const engine::vec2 position{first + spacing * static_cast<float>(kind), bottomCentre.y};
        links.selection.push_back(&AddBlockButton(menu, position, fit, kind, links, spawn));
    }
}

}  // namespace glissade
