// OpenGL renderer backend: lays engine::Text and rich text out into glyph quads.
#pragma once

#include <vector>

#include "platform/backends/gl/glyph_atlas.h"
#include "platform/ui/rich_text.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_layout.h"

namespace engine {

// A glyph placed on the screen (pixels, y up) with its colour.
struct PlacedGlyph {
    vec2 min{0.0f};
    vec2 max{0.0f};
    vec2 uvMin{0.0f};
    vec2 uvMax{0.0f};
    Color color{1.0f};
};

// Lays out coloured text in a rectangle: words wrap at its width, lines break at '\n', the
// block is centred vertically and aligned as asked. Glyph positions are whole pixels.
std::vector<PlacedGlyph> LayOutText(GlyphAtlas& atlas, const std::vector<TextRun>& runs, int pixels,
                                    ScreenRect rect, TextAlignment alignment);

// The code points of UTF-8 text; a malformed byte reads as U+FFFD.
std::u32string DecodeUtf8(std::string_view text);

}  // namespace engine
