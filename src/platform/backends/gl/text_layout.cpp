// OpenGL renderer backend: lays engine::Text and rich text out into glyph quads.

#include "platform/backends/gl/text_layout.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace engine {

namespace {

// A code point carries its run's colour, so that wrapping can ignore where one run ends and the
// next begins.
struct Letter {
    char32_t codepoint;
    Color color;
};

using Line = std::vector<Letter>;

std::vector<Letter> Letters(const std::vector<TextRun>& runs) {
    std::vector<Letter> letters;
    for (const TextRun& run : runs) {
        for (char32_t c : DecodeUtf8(run.text))
            letters.push_back({c, run.color});
    }
    return letters;
}

// Adds up advances and kerning just as LayOutText moves its pen, so alignment fits what is drawn.
// Three letters of advance 10 with kerning -1 between them are 28 wide, as nothing is kerned after
// the last.
float Width(GlyphAtlas& atlas, const Line& line, int pixels) {
    float width = 0.0f;
    for (std::size_t i = 0; i < line.size(); ++i) {
        width += atlas.Get(line[i].codepoint, pixels).advance;
        if (i + 1 < line.size())
            width += atlas.Kerning(line[i].codepoint, line[i + 1].codepoint, pixels);
    }
    return width;
}

void TrimSpaces(Line& line) {
    while (!line.empty() && line.back().codepoint == U' ')
        line.pop_back();
}

void TrimLeadingSpaces(Line& line) {
    const auto first =
        std::find_if(line.begin(), line.end(), [](const Letter& l) { return l.codepoint != U' '; });
    line.erase(line.begin(), first);
}

// Greedy word wrap: a word that does not fit on the current line starts the next one.
std::vector<Line> Wrap(GlyphAtlas& atlas, const std::vector<Letter>& letters, int pixels,
                       float width) {
    // Starting with one empty line keeps lines.back() valid and gives empty text one line.
    std::vector<Line> lines(1);
    Line word;
    // Puts the pending word, with the spaces before it, on the last line or on a new one. A word
    // alone on its line is kept whole even when wider than the rectangle.
    auto place = [&] {
        Line joined = lines.back();
        joined.insert(joined.end(), word.begin(), word.end());
        Line trimmed = joined;
        TrimSpaces(trimmed);
        if (!lines.back().empty() && Width(atlas, trimmed, pixels) > width) {
            // The spaces at the break are dropped on both sides, so neither line's width counts
            // them.
            TrimSpaces(lines.back());
            TrimLeadingSpaces(word);
            lines.push_back(word);
        } else {
            lines.back() = std::move(joined);
        }
        word.clear();
    };
    for (const Letter& letter : letters) {
        if (letter.codepoint == U'\n') {
            place();
            // Opens a line even if nothing follows: "a\n\nb" gives three lines, the middle one
            // empty.
            lines.emplace_back();
            continue;
        }
        // A word ends at the first space after it, and spaces belong to the word that follows: "ab
        // cd" splits into "ab" and "  cd".
        if (letter.codepoint == U' ' && !word.empty() && word.back().codepoint != U' ') place();
        word.push_back(letter);
    }
    place();
    return lines;
}

}  // namespace

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string out;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const int length = lead < 0x80           ? 1
                           : (lead >> 5) == 0x6  ? 2
                           : (lead >> 4) == 0xE  ? 3
                           : (lead >> 3) == 0x1E ? 4
                                                 : 0;
        // A stray continuation byte or a sequence cut off by the end of the text costs one byte,
        // and reading goes on at the next.
        if (length == 0 || i + length > text.size()) {
            out.push_back(U'\uFFFD');
            ++i;
            continue;
        }
        // The mask keeps the lead byte's payload: for length 2 it is 0x1F, so 0xC3 0xA9 gives 3,
        // then 3 * 64 + 0x29 = 0xE9.
        char32_t c = length == 1 ? lead : lead & (0x7F >> length);
        bool valid = true;
        for (int k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            valid = valid && (next >> 6) == 0x2;
            c = (c << 6) | (next & 0x3F);
        }
        out.push_back(valid ? c : U'\uFFFD');
        // After a bad sequence only the lead is skipped, so a good character right behind it is
        // still read.
        i += valid ? length : 1;
    }
    return out;
}

std::vector<PlacedGlyph> LayOutText(GlyphAtlas& atlas, const std::vector<TextRun>& runs, int pixels,
                                    ScreenRect rect, TextAlignment alignment) {
    std::vector<PlacedGlyph> placed;
    if (!atlas.usable() || pixels <= 0) return placed;
    const std::vector<Line> lines = Wrap(atlas, Letters(runs), pixels, rect.size().x);
    const float lineHeight = atlas.LineHeight(pixels);
    // With y running up, the first line starts half the block's height above the centre: two lines
    // of 20 around y 100 have their tops at 120 and 100. A block taller than the rectangle spills
    // out evenly at both ends.
    float top = std::round(rect.centre().y + lineHeight * static_cast<float>(lines.size()) * 0.5f);
    for (const Line& line : lines) {
        const float width = Width(atlas, line, pixels);
        float x = alignment == TextAlignment::left    ? rect.min.x
                  : alignment == TextAlignment::right ? rect.max.x - width
                                                      : rect.centre().x - width * 0.5f;
        // Centring can land on half a pixel: a width of 25 around x 100 starts at 87.5, rounded to
        // 88.
        x = std::round(x);
        for (std::size_t i = 0; i < line.size(); ++i) {
            const Glyph& glyph = atlas.Get(line[i].codepoint, pixels);
            // A rasterised glyph is a cell of the font's full height, its top at the line's top.
            const vec2 min{x, top - glyph.size.y};
            placed.push_back({min, min + glyph.size, glyph.uvMin, glyph.uvMax, line[i].color});
            x += glyph.advance;
            if (i + 1 < line.size())
                x += atlas.Kerning(line[i].codepoint, line[i + 1].codepoint, pixels);
        }
        top -= lineHeight;
    }
    return placed;
}

}  // namespace engine
