/*
 * Rasterises glyphs with stb_truetype from a font file read whole into memory when the face is
 * made. There is no cache per size: each call derives a scale from the pixel size and converts the
 * font's own units with it. Advances, kerning and line heights are rounded to whole pixels, and an
 * unusable face gives empty cells and zeros.
 */
#define STB_TRUETYPE_IMPLEMENTATION
#include <stb/stb_truetype.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <map>

#include "platform/backends/gl/font_face.h"
#include "platform/core/log.h"

namespace engine {

struct FontFace::Fonts {
    // The font info points into these bytes, so they must stay unchanged for as long as it is
    // used.
    std::vector<unsigned char> bytes;
    stbtt_fontinfo info{};
    bool usable = false;

    // Sized as the desktop's fonts are: the em square is the pixel size.
    float Scale(int pixels) const {
        return stbtt_ScaleForMappingEmToPixels(&info, static_cast<float>(pixels));
    }
};

FontFace::FontFace(std::filesystem::path file) : fonts_(std::make_unique<Fonts>()) {
    std::ifstream in(file, std::ios::binary);
    fonts_->bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    // The empty check comes first because stb_truetype is given no length and would read past an
    // empty buffer.
    fonts_->usable = !fonts_->bytes.empty() &&
                     stbtt_InitFont(&fonts_->info, fonts_->bytes.data(),
                                    stbtt_GetFontOffsetForIndex(fonts_->bytes.data(), 0)) != 0;
    if (!fonts_->usable) LogWarning("text is off: cannot open the font " + file.string());
}

FontFace::~FontFace() = default;

bool FontFace::usable() const {
    return fonts_->usable;
}

GlyphCell FontFace::Render(char32_t codepoint, int pixels) {
    GlyphCell cell;
    if (!fonts_->usable) return cell;
    const stbtt_fontinfo& info = fonts_->info;
    const float scale = fonts_->Scale(pixels);
    int ascent = 0, descent = 0, lineGap = 0;
    stbtt_GetFontVMetrics(&info, &ascent, &descent, &lineGap);
    // Both edges round outwards so the line fits: an ascent of 14.3 and a descent of -3.6 pixels
    // give top 15, bottom -4 and a height of 19.
    const int top = static_cast<int>(std::ceil(static_cast<float>(ascent) * scale));
    const int bottom = static_cast<int>(std::floor(static_cast<float>(descent) * scale));
    // A character the font lacks gives glyph 0, which is drawn like any other.
    const int glyph = stbtt_FindGlyphIndex(&info, static_cast<int>(codepoint));
    int advance = 0, bearing = 0;
    stbtt_GetGlyphHMetrics(&info, glyph, &advance, &bearing);
    cell.advance = std::round(static_cast<float>(advance) * scale);
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    stbtt_GetGlyphBitmapBox(&info, glyph, scale, scale, &x0, &y0, &x1, &y1);
    // A glyph reaching left of the pen widens the cell: x0 -2, x1 9 and advance 10 give left -2
    // and width 12. With x0 at 1 or more, left stays 0 and the gap is kept.
    const int left = std::min(0, x0);
    cell.width = std::max(static_cast<int>(cell.advance), x1) - left;
    cell.height = top - bottom;
    if (cell.width <= 0 || cell.height <= 0) return cell;
    cell.coverage.assign(static_cast<std::size_t>(cell.width) * cell.height, 0);
    // The glyph's box sits on the baseline, which lies `top` rows below the cell's top; the
    // parts of it outside the cell are cut off.
    const int boxWidth = x1 - x0;
    const int boxHeight = y1 - y0;
    // A space ends here with its advance and a fully cleared cell.
    if (boxWidth <= 0 || boxHeight <= 0) return cell;
    std::vector<unsigned char> box(static_cast<std::size_t>(boxWidth) * boxHeight);
    stbtt_MakeGlyphBitmap(&info, box.data(), boxWidth, boxHeight, boxWidth, scale, scale, glyph);
    for (int row = 0; row < boxHeight; ++row) {
        // y0 counts down from the baseline and is negative above it: top 15 and y0 -11 start the
        // glyph at row 4.
        const int y = top + y0 + row;
        if (y < 0 || y >= cell.height) continue;
        for (int column = 0; column < boxWidth; ++column) {
            const int x = x0 - left + column;
            cell.coverage[static_cast<std::size_t>(y) * cell.width + x] =
                box[static_cast<std::size_t>(row) * boxWidth + column];
        }
    }
    return cell;
}

float FontFace::Kerning(char32_t left, char32_t right, int pixels) {
    if (!fonts_->usable) return 0.0f;
    const int units = stbtt_GetCodepointKernAdvance(&fonts_->info, static_cast<int>(left),
                                                    static_cast<int>(right));
    return std::round(static_cast<float>(units) * fonts_->Scale(pixels));
}

float FontFace::LineHeight(int pixels) {
    if (!fonts_->usable) return 0.0f;
    int ascent = 0, descent = 0, lineGap = 0;
    stbtt_GetFontVMetrics(&fonts_->info, &ascent, &descent, &lineGap);
    // The descent is negative in the font, so subtracting it adds the part below the baseline.
    return std::round(static_cast<float>(ascent - descent + lineGap) * fonts_->Scale(pixels));
}

}  // namespace engine
