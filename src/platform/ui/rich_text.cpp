/*
 * Scans label text once from left to right, collecting characters into a current run. A recognised
 * tag closes that run and sets the colour of the next; tags do not nest, so a closing tag goes
 * straight back to the base colour. Text that fails to parse as a tag falls through character by
 * character.
 */
#include "platform/ui/rich_text.h"

#include <optional>

namespace engine {

namespace {

constexpr std::string_view kOpen = "<color=#";
constexpr std::string_view kClose = "</color>";

std::optional<int> HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return std::nullopt;
}

// The colour of "RRGGBB" or "RRGGBBAA".
std::optional<Color> ParseHexColor(std::string_view hex) {
    if (hex.size() != 6 && hex.size() != 8) return std::nullopt;
    // Starting at 1 keeps six-digit colours opaque, as they fill only three channels.
    Color color{1.0f};
    for (std::size_t channel = 0; channel < hex.size() / 2; ++channel) {
        const auto high = HexDigit(hex[channel * 2]);
        const auto low = HexDigit(hex[channel * 2 + 1]);
        if (!high || !low) return std::nullopt;
        // Two digits make one byte: "80" is 8 * 16 + 0 = 128, about 0.502.
        color[static_cast<int>(channel)] = static_cast<float>(*high * 16 + *low) / 255.0f;
    }
    return color;
}

struct Tag {
    std::size_t length;
    Color color;
};

// The tag that starts the text, if it is one.
std::optional<Tag> TagAt(std::string_view text, Color baseColor) {
    if (text.starts_with(kClose)) return Tag{kClose.size(), baseColor};
    if (!text.starts_with(kOpen)) return std::nullopt;
    const std::size_t end = text.find('>', kOpen.size());
    if (end == std::string_view::npos) return std::nullopt;
    const auto color = ParseHexColor(text.substr(kOpen.size(), end - kOpen.size()));
    if (!color) return std::nullopt;
    // The index of '>' plus one is the whole tag's length: 15 for "<color=#FF0000>".
    return Tag{end + 1, *color};
}

}  // namespace

std::vector<TextRun> ParseRichText(std::string_view text, Color baseColor) {
    std::vector<TextRun> runs;
    TextRun current{"", baseColor};
    auto flush = [&] {
        // Adjacent tags leave nothing between them, so no empty run is stored.
        if (!current.text.empty()) runs.push_back(current);
        current.text.clear();
    };
    std::size_t i = 0;
    while (i < text.size()) {
        const auto tag = text[i] == '<' ? TagAt(text.substr(i), baseColor) : std::nullopt;
        if (!tag) {
            current.text += text[i++];
            continue;
        }
        flush();
        current.color = tag->color;
        i += tag->length;
    }
    flush();
    return runs;
}

}  // namespace engine
