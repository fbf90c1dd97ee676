#pragma once

#include <filesystem>
#include <memory>
#include <vector>

namespace engine {

// A glyph drawn into a cell of the font's full height whose top is the line's top, with the
// pen at its left edge: one coverage byte per pixel, rows from the top.
struct GlyphCell {
    int width = 0;
    int height = 0;
    float advance = 0.0f;
    std::vector<unsigned char> coverage;
};

// One font file, rasterised at any pixel size. The desktop build draws with SDL2_ttf
// (font_face_sdl_ttf.cpp), the web build with stb_truetype (font_face_stb.cpp).
class FontFace {
public:
    explicit FontFace(std::filesystem::path file);
    ~FontFace();
    FontFace(const FontFace&) = delete;
    FontFace& operator=(const FontFace&) = delete;

    // False once the font could not be opened (logged once); nothing is drawn then.
    bool usable() const;
    GlyphCell Render(char32_t codepoint, int pixels);
    float Kerning(char32_t left, char32_t right, int pixels);
    float LineHeight(int pixels);

private:
    struct Fonts;
    std::unique_ptr<Fonts> fonts_;
};

}  // namespace engine
