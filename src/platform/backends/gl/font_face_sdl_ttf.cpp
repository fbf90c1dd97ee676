/*
 * Rasterises glyphs through SDL2_ttf, keeping one open TTF_Font per pixel size, since the size is
 * fixed when a font is opened. Render, Kerning and LineHeight each take their font from that cache
 * through At, and give an empty cell or zero when it returns null. One failure, of the library or
 * of the file at any size, turns the whole face off.
 */
#include <SDL_ttf.h>

#include <map>
#include <string>

#include "platform/backends/gl/font_face.h"
#include "platform/core/log.h"

namespace engine {

struct FontFace::Fonts {
    std::filesystem::path file;
    bool usable = true;
    std::map<int, TTF_Font*> sizes;

    TTF_Font* At(int pixels) {
        if (!usable) return nullptr;
        const auto it = sizes.find(pixels);
        if (it != sizes.end()) return it->second;
        TTF_Font* font = TTF_OpenFont(file.string().c_str(), pixels);
        if (!font) {
            LogWarning("text is off: cannot open the font " + file.string());
            usable = false;
        }
        // A failed open is stored as null too, which is why the destructor checks each entry
        // before closing it.
        sizes.emplace(pixels, font);
        return font;
    }
};

FontFace::FontFace(std::filesystem::path file) : fonts_(std::make_unique<Fonts>()) {
    fonts_->file = std::move(file);
    if (!TTF_WasInit() && TTF_Init() != 0) {
        LogWarning(std::string("text is off: ") + TTF_GetError());
        fonts_->usable = false;
    }
}

FontFace::~FontFace() {
    for (auto& [pixels, font] : fonts_->sizes) {
        if (font) TTF_CloseFont(font);
    }
}

bool FontFace::usable() const {
    return fonts_->usable;
}

GlyphCell FontFace::Render(char32_t codepoint, int pixels) {
    GlyphCell cell;
    TTF_Font* font = fonts_->At(pixels);
    if (!font) return cell;
    int minX = 0, maxX = 0, minY = 0, maxY = 0, advance = 0;
    // Set before drawing, so a glyph that cannot be drawn still moves the pen.
    if (TTF_GlyphMetrics32(font, codepoint, &minX, &maxX, &minY, &maxY, &advance) == 0)
        cell.advance = static_cast<float>(advance);
    SDL_Surface* rendered =
        TTF_RenderGlyph32_Blended(font, codepoint, SDL_Color{255, 255, 255, 255});
    if (!rendered) return cell;
    // RGBA32 puts the bytes in the order red, green, blue, alpha on every platform, so the
    // coverage is the fourth byte of each pixel.
    SDL_Surface* surface = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(rendered);
    if (!surface) return cell;
    cell.width = surface->w;
    cell.height = surface->h;
    cell.coverage.resize(static_cast<std::size_t>(cell.width) * cell.height);
    const auto* source = static_cast<const unsigned char*>(surface->pixels);
    for (int row = 0; row < cell.height; ++row) {
        for (int column = 0; column < cell.width; ++column) {
            // Rows step by pitch, which can exceed width * 4 because SDL may pad them.
            cell.coverage[static_cast<std::size_t>(row) * cell.width + column] =
                source[row * surface->pitch + column * 4 + 3];
        }
    }
    SDL_FreeSurface(surface);
    return cell;
}

float FontFace::Kerning(char32_t left, char32_t right, int pixels) {
    TTF_Font* font = fonts_->At(pixels);
    return font ? static_cast<float>(TTF_GetFontKerningSizeGlyphs32(font, left, right)) : 0.0f;
}

float FontFace::LineHeight(int pixels) {
    TTF_Font* font = fonts_->At(pixels);
    return font ? static_cast<float>(TTF_FontLineSkip(font)) : 0.0f;
}

}  // namespace engine
