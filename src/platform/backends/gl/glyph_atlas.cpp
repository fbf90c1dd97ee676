// OpenGL renderer backend: the glyph atlas texture behind engine::Text, rasterised by the font
// face.

#include "platform/backends/gl/glyph_atlas.h"

#include <algorithm>

namespace engine {

namespace {

constexpr int kPadding = 1;

}  // namespace

GlyphAtlas::GlyphAtlas(std::filesystem::path fontFile) : face_(std::move(fontFile)) {
    glGenTextures(1, &texture_);
    glBindTexture(GL_TEXTURE_2D, texture_);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

GlyphAtlas::~GlyphAtlas() {
    glDeleteTextures(1, &texture_);
}

const Glyph& GlyphAtlas::Get(char32_t codepoint, int pixels) {
    const auto key = std::make_pair(pixels, codepoint);
    if (const auto it = glyphs_.find(key); it != glyphs_.end()) return it->second;
    return glyphs_.emplace(key, Rasterise(codepoint, pixels)).first->second;
}

bool GlyphAtlas::Reserve(int width, int height, int& x, int& y) {
    if (width + kPadding > size_.x || height + kPadding > size_.y) return false;
    if (shelfX_ + width + kPadding > size_.x) {
        shelfY_ += shelfHeight_ + kPadding;
        shelfX_ = 0;
        shelfHeight_ = 0;
    }
    if (shelfY_ + height + kPadding > size_.y) return false;
    x = shelfX_;
    y = shelfY_;
    shelfX_ += width + kPadding;
    shelfHeight_ = std::max(shelfHeight_, height);
    return true;
}

Glyph GlyphAtlas::Rasterise(char32_t codepoint, int pixels) {
    Glyph glyph;
    const GlyphCell cell = face_.Render(codepoint, pixels);
    glyph.advance = cell.advance;
    if (cell.coverage.empty()) return glyph;
    while (!Place(cell, glyph) && size_ != glm::ivec2(kMaxSize))
        Grow();
    return glyph;
}

// Finds room for the cell and queues it; false when the atlas is full.
bool GlyphAtlas::Place(const GlyphCell& cell, Glyph& glyph) {
    int x = 0, y = 0;
    if (!Reserve(cell.width, cell.height, x, y)) return false;
    QueueUpload(cell, x, y);
    const vec2 corner(static_cast<float>(x), static_cast<float>(y));
    glyph.size = {static_cast<float>(cell.width), static_cast<float>(cell.height)};
    glyph.uvMin = corner / vec2(size_);
    glyph.uvMax = (corner + glyph.size) / vec2(size_);
    return true;
}

// Doubles the texture's height, or its width once it is twice as high, and packs every glyph
// into it again. The glyphs are rasterised anew
// rather than copied, since the texture keeps their only copy.
void GlyphAtlas::Grow() {
    if (size_.y > size_.x) {
        size_.x *= 2;
    } else {
        size_.y *= 2;
    }
    ++generation_;
    uploads_.clear();
    shelfX_ = shelfY_ = shelfHeight_ = 0;
    for (auto& [key, glyph] : glyphs_) {
        if (glyph.size.x <= 0.0f) continue;
        const GlyphCell cell = face_.Render(key.second, key.first);
        if (!Place(cell, glyph)) glyph = Glyph{.advance = glyph.advance};
    }
}

// The glyph's coverage at (x, y) with the padding around it cleared, clipped to the atlas.
void GlyphAtlas::QueueUpload(const GlyphCell& cell, int x, int y) {
    const int left = std::max(x - kPadding, 0);
    const int top = std::max(y - kPadding, 0);
    const int right = std::min(x + cell.width + kPadding, size_.x);
    const int bottom = std::min(y + cell.height + kPadding, size_.y);
    Upload upload{left, top, right - left, bottom - top, {}};
    upload.coverage.assign(static_cast<std::size_t>(upload.width) * upload.height, 0);
    for (int row = 0; row < cell.height; ++row) {
        std::copy_n(cell.coverage.begin() + static_cast<std::ptrdiff_t>(row) * cell.width,
                    cell.width,
                    upload.coverage.begin() +
                        static_cast<std::ptrdiff_t>(y + row - top) * upload.width + (x - left));
    }
    uploads_.push_back(std::move(upload));
}

void GlyphAtlas::Bind() {
    glBindTexture(GL_TEXTURE_2D, texture_);
    if (textureSize_ != size_) {
        // Left unset: every texel a glyph's edge can sample is sent with the glyph.
        glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, size_.x, size_.y, 0, GL_RED, GL_UNSIGNED_BYTE,
                     nullptr);
        textureSize_ = size_;
    }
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
