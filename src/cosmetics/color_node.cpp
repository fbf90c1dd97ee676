#include "cosmetics/color_node.h"

#include <glm/geometric.hpp>

#include "cosmetics/area_handler.h"
#include "cosmetics/buy_skin_window.h"
#include "platform/host/host.h"

namespace glissade {

namespace {
constexpr float kSameColorDistance = 1e-10f;
// Owned cells move behind the picker's first three cells.
constexpr int kOwnedCellsStart = 3;
constexpr int kBlockMainArea = 0;
constexpr int kBlockBorderArea = 1;
// Halfway between the dark lock's brightness and the light one's: each cell gets the lock further
// from its own colour.
constexpr float kDarkColour = 0.55f;

// Perceived brightness, 0 for black to 1 for white.
float Brightness(engine::Color color) {
    return 0.299f * color.r + 0.587f * color.g + 0.114f * color.b;
}
}  // namespace

bool SameColor(engine::Color a, engine::Color b) {
    const engine::Color d = a - b;
    return glm::dot(d, d) < kSameColorDistance;
}

// A colour bought while the picker shows keeps its cell until the picker is built again: had
// it moved up at once, tapping the same spot again would offer its new neighbour instead of
// applying the colour just bought.
void ColorNode::Start() {
    if (colorImage) colorImage->color = customColor.color;
    // A dark lock on a dark colour (the darker greys, black, deep blues) could not be seen.
    if (lockImage && Brightness(customColor.color) < kDarkColour) {
        const float alpha = lockImage->color.a;
        lockImage->color = {1.0f, 1.0f, 1.0f, alpha};
    }
    ownedAtStart_ = Owned();
}

void ColorNode::Update() {
    const bool owned = Owned();
    if (lockImage) lockImage->gameObject().SetActive(!owned);
    if (!owned) return;
    if (!atTop && ownedAtStart_) {
        transform().SetSiblingIndex(kOwnedCellsStart);
        atTop = true;
    }
    if (_index != -1) transform().SetSiblingIndex(_index);
}

void ColorNode::SelectColor() {
    if (!Owned()) {
        buySkinWindow->SetActive(true);
        auto* window = buySkinWindow->GetComponent<BuySkinWindow>();
        window->InstantiateColor(customColor.name, customColor.price, customColor.color,
                                 engine::Input().mousePosition());
        // The board shows what buying would put on.
        if (!ClashesWithOtherBlockColor()) {
            window->putBackWorn = handler->PreviewColor(customColor.color);
            window->wearBought = [this] { handler->SetColor(customColor.color); };
        }
        return;
    }
    if (ClashesWithOtherBlockColor()) {
        sameColorErrorWindow->SetActive(true);
        return;
    }
    handler->SetColor(customColor.color);
}

bool ColorNode::Owned() const {
    return engine::Prefs().HasKey(customColor.name);
}

bool ColorNode::ClashesWithOtherBlockColor() const {
    const ScriptableColorPalette& palette = *handler->customPalette;
    if (handler->area == kBlockMainArea) return SameColor(customColor.color, palette.cubeBorder);
    if (handler->area == kBlockBorderArea) return SameColor(customColor.color, palette.cubeMain);
    return false;
}

}  // namespace glissade
