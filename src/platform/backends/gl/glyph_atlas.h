// OpenGL renderer backend: the glyph atlas texture behind engine::Text, rasterised by the font
// face.
#pragma once

#include <filesystem>
#include <map>
#include <utility>
#include <vector>

#include "platform/backends/gl/font_face.h"
#include "platform/backends/gl/gl_api.h"
#include "platform/core/math.h"

namespace engine {

// One rasterised glyph: where it is in the atlas and how it sits on the line (pixels).
struct Glyph {
    vec2 uvMin{0.0f};
    vec2 uvMax{0.0f};
    vec2 size{0.0f};
    float advance = 0.0f;
};

// Glyphs of one font rasterised at the exact pixel sizes they are drawn at (so text stays
// crisp), packed into one single-channel texture. The texture starts small, since a screen's
// text needs a small part of the largest one, and doubles its height, then its width, when a
// glyph no longer fits.
class GlyphAtlas {
public:
    static constexpr int kFirstSize = 512;
    static constexpr int kMaxSize = 2048;

    explicit GlyphAtlas(std::filesystem::path fontFile);
    ~GlyphAtlas();
    GlyphAtlas(const GlyphAtlas&) = delete;
    GlyphAtlas& operator=(const GlyphAtlas&) = delete;

    // False when the font could not be opened; text is then not drawn.
    bool usable() const { return face_.usable(); }
    const Glyph& Get(char32_t codepoint, int pixels);
    float Kerning(char32_t left, char32_t right, int pixels) {
        return face_.Kerning(left, right, pixels);
    }
    float LineHeight(int pixels) { return face_.LineHeight(pixels); }

    // Counts the times the texture grew: every glyph then moved, so text laid out before holds
    // stale texture coordinates.
    int generation() const { return generation_; }

    // Sends new glyphs to the texture and binds it.
    void Bind();

private:
    Glyph Rasterise(char32_t codepoint, int pixels);
    bool Place(const GlyphCell& cell, Glyph& glyph);
    void Grow();
    bool Reserve(int width, int height, int& x, int& y);
    void QueueUpload(const GlyphCell& cell, int x, int y);

    FontFace face_;
    std::map<std::pair<int, char32_t>, Glyph> glyphs_;
    // A glyph's coverage with a clear border around it, waiting to go to the texture: the
    // texture keeps the only full copy.
    struct Upload {
        int x;
        int y;
        int width;
        int height;
        std::vector<unsigned char> coverage;
    };
    std::vector<Upload> uploads_;
    GLuint texture_ = 0;
    glm::ivec2 size_{kFirstSize};
    glm::ivec2 textureSize_{0};
    int generation_ = 0;
    int shelfX_ = 0;
    int shelfY_ = 0;
    int shelfHeight_ = 0;
};

}  // namespace engine
