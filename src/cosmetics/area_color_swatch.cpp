/*
 * Copies the palette colour to the image every frame, so edits show without a notification; an
 * unknown area leaves the image alone.
 */
#include "cosmetics/area_color_swatch.h"

#include "cosmetics/area_handler.h"
#include "platform/core/game_object.h"

namespace glissade {

void AreaColorSwatch::Update() {
    auto* image = GetComponent<engine::Image>();
    if (!image || !handler || !handler->customPalette) return;
    if (const engine::Color* color = AreaColor(*handler->customPalette, area))
        image->color = *color;
}

}  // namespace glissade
