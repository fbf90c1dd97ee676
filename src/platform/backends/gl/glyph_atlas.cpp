// OpenGL renderer backend: the glyph atlas texture behind engine::Text, rasterised with SDL_ttf.

#include "platform/backends/gl/glyph_atlas.h"

#include <SDL_ttf.h>

#include <algorithm>

#include "platform/core/log.h"

namespace engine {

namespace {

constexpr int kPadding = 1;

}  // namespace

GlyphAtlas::GlyphAtlas(std::filesystem::path fontFile) : fontFile_(std::move(fontFile)) {
    if (!TTF_WasInit() && TTF_Init() != 0) {
        DebugLog(std::string("text is off: ") + TTF_GetError());
        usable_ = false;
    }
    glGenTextures(1, &texture_);
    glBindTexture(GL_TEXTURE_2D, texture_);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // Left unset: every texel a glyph's edge can sample is sent with the glyph.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, kSize, kSize, 0, GL_RED, GL_UNSIGNED_BYTE, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

GlyphAtlas::~GlyphAtlas() {
    for (auto& [pixels, font] : fonts_) {
        if (font) TTF_CloseFont(font);
    }
    glDeleteTextures(1, &texture_);
}

TTF_Font* GlyphAtlas::FontAt(int pixels) {
    if (!usable_) return nullptr;
    const auto it = fonts_.find(pixels);
    if (it != fonts_.end()) return it->second;
    TTF_Font* font = TTF_OpenFont(fontFile_.string().c_str(), pixels);
    if (!font) {
        DebugLog("text is off: cannot open the font " + fontFile_.string());
        usable_ = false;
    }
    fonts_.emplace(pixels, font);
    return font;
}

const Glyph& GlyphAtlas::Get(char32_t codepoint, int pixels) {
    const auto key = std::make_pair(pixels, codepoint);
    if (const auto it = glyphs_.find(key); it != glyphs_.end()) return it->second;
    return glyphs_.emplace(key, Rasterise(codepoint, pixels)).first->second;
}

float GlyphAtlas::Kerning(char32_t left, char32_t right, int pixels) {
    TTF_Font* font = FontAt(pixels);
    return font ? static_cast<float>(TTF_GetFontKerningSizeGlyphs32(font, left, right)) : 0.0f;
}

float GlyphAtlas::LineHeight(int pixels) {
    TTF_Font* font = FontAt(pixels);
    return font ? static_cast<float>(TTF_FontLineSkip(font)) : 0.0f;
}

bool GlyphAtlas::Reserve(int width, int height, int& x, int& y) {
    if (width + kPadding > kSize || height + kPadding > kSize) return false;
    if (shelfX_ + width + kPadding > kSize) {
        shelfY_ += shelfHeight_ + kPadding;
        shelfX_ = 0;
        shelfHeight_ = 0;
    }
    if (shelfY_ + height + kPadding > kSize) return false;
    x = shelfX_;
    y = shelfY_;
    shelfX_ += width + kPadding;
    shelfHeight_ = std::max(shelfHeight_, height);
    return true;
}

Glyph GlyphAtlas::Rasterise(char32_t codepoint, int pixels) {
    Glyph glyph;
    TTF_Font* font = FontAt(pixels);
    if (!font) return glyph;
    int minX = 0, maxX = 0, minY = 0, maxY = 0, advance = 0;
    if (TTF_GlyphMetrics32(font, codepoint, &minX, &maxX, &minY, &maxY, &advance) == 0)
        glyph.advance = static_cast<float>(advance);
    SDL_Surface* rendered =
        TTF_RenderGlyph32_Blended(font, codepoint, SDL_Color{255, 255, 255, 255});
    if (!rendered) return glyph;
    SDL_Surface* surface = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(rendered);
    int x = 0, y = 0;
    if (surface && Reserve(surface->w, surface->h, x, y)) {
        QueueUpload(*surface, x, y);
        glyph.size = {static_cast<float>(surface->w), static_cast<float>(surface->h)};
        glyph.uvMin =
            vec2(static_cast<float>(x), static_cast<float>(y)) / static_cast<float>(kSize);
        glyph.uvMax = (vec2(static_cast<float>(x), static_cast<float>(y)) + glyph.size) /
                      static_cast<float>(kSize);
    }
    SDL_FreeSurface(surface);
    return glyph;
}

// The glyph's alpha at (x, y) with the padding around it cleared, clipped to the atlas.
void GlyphAtlas::QueueUpload(const SDL_Surface& surface, int x, int y) {
    const int left = std::max(x - kPadding, 0);
    const int top = std::max(y - kPadding, 0);
    const int right = std::min(x + surface.w + kPadding, kSize);
    const int bottom = std::min(y + surface.h + kPadding, kSize);
    Upload upload{left, top, right - left, bottom - top, {}};
    upload.coverage.assign(static_cast<std::size_t>(upload.width) * upload.height, 0);
    const auto* source = static_cast<const unsigned char*>(surface.pixels);
    for (int row = 0; row < surface.h; ++row) {
        for (int column = 0; column < surface.w; ++column) {
            upload.coverage[static_cast<std::size_t>(y + row - top) * upload.width + x + column -
                            left] = source[row * surface.pitch + column * 4 + 3];
        }
    }
    uploads_.push_back(std::move(upload));
}

void GlyphAtlas::Bind() {
    glBindTexture(GL_TEXTURE_2D, texture_);
    if (uploads_.empty()) return;
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    for (const Upload& upload : uploads_) {
        glTexSubImage2D(GL_TEXTURE_2D, 0, upload.x, upload.y, upload.width, upload.height, GL_RED,
                        GL_UNSIGNED_BYTE, upload.coverage.data());
    }
    uploads_.clear();
    uploads_.shrink_to_fit();
}

}  // namespace engine
