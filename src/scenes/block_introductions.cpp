/*
 * Supplies a line of text for some block kinds and picks the lines a level needs.
 * IntroduceNewKinds keeps its memory in the caller's seen string, so a line falls on the first
 * level showing its kind only if the levels are passed in playing order with the same string.
 * AddBlockIntroduction then puts the joined lines on the level's canvas.
 */
#include "scenes/block_introductions.h"

#include "common/block_kind.h"
#include "common/level_code.h"
#include "scenes/ui_parts.h"

namespace glissade {

namespace {

constexpr engine::Color kLineColor{1.0f, 1.0f, 1.0f, 0.92f};
constexpr float kLineSize = 22.0f;

}  // namespace

std::string_view IntroductionOf(int blockKind) {
    switch (static_cast<BlockKind>(blockKind)) {
        case BlockKind::stopper:
            return "A stopper halts the cube on its cell";
        case BlockKind::directionChange:
            return "An arrow sends the cube on the way it points";
        case BlockKind::oneTimePass:
            return "A one-time pass closes once the cube has crossed it";
        case BlockKind::oneDirectionPass:
            return "A one-way pass lets the cube through only the way it points";
        default:
            return "";
    }
}

std::string IntroduceNewKinds(std::string_view levelCode, std::string& seen) {
    std::string lines;
    for (char kind = '0'; kind <= '9'; ++kind) {
        // Only the first kSlotCount characters are searched, one for each slot; digits further on
        // in the code are not block kinds.
        const std::string_view kinds = levelCode.substr(0, kSlotCount);
        if (kinds.find(kind) == std::string_view::npos || seen.find(kind) != std::string::npos)
            continue;
        // Marked before the line is looked up, so a kind without a line counts as seen too.
        seen += kind;
        const std::string_view line = IntroductionOf(kind - '0');
        if (line.empty()) continue;
        if (!lines.empty()) lines += '\n';
        lines += line;
    }
    return lines;
}

void AddBlockIntroduction(engine::GameObject& levelCanvas, const std::string& lines) {
    engine::Text& text = AddLabel(levelCanvas, "BlockIntroduction",
                                  Anchored({0.5f, 0.0f}, {0.0f, 86.0f}, {500.0f, 56.0f}), lines,
                                  kLineSize, kLineColor);
    // With no lines the label still exists but stays switched off.
    text.gameObject().SetActive(!lines.empty());
}

}  // namespace glissade
