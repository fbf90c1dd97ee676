/*
 * Feeds marked-up strings to the rich text parser and compares the coloured runs it returns. Each
 * row pairs a text with its full list of runs, so a wrong split, a wrong colour and a stray empty
 * run all fail.
 */
#include "platform/ui/rich_text.h"

#include <gtest/gtest.h>

namespace {

using engine::Color;
using engine::TextRun;

const Color kBase{0.0f, 0.0f, 0.0f, 1.0f};
const Color kRed{1.0f, 0.0f, 0.0f, 1.0f};
// Written as 0x80 / 255, about 0.502, because runs are compared for equality and 0.5 would not
// match the parsed byte.
const Color kTeal{0.0f, 0x80 / 255.0f, 0x80 / 255.0f, 1.0f};

struct Case {
    const char* text;
    std::vector<TextRun> runs;
};

TEST(RichText, SplitsAtColourTagsAndShowsAnythingElseAsWritten) {
    // Hex digits may be in either case, and eight of them add an alpha. An opening tag replaces
    // the colour before it, while the closing tag returns to the base colour.
    const std::vector<Case> cases{
        {"plain", {{"plain", kBase}}},
        {"", {}},
        {"<color=#FF0000>red", {{"red", kRed}}},
        {"Buy for <color=#ff0000>30</color> coins",
         {{"Buy for ", kBase}, {"30", kRed}, {" coins", kBase}}},
        {"<color=#FF0000>a<color=#008080>b", {{"a", kRed}, {"b", kTeal}}},
        {"<color=#FF000080>half", {{"half", Color(1.0f, 0.0f, 0.0f, 0x80 / 255.0f)}}},
        // Malformed tags are text: a bad digit, a short colour, no closing bracket.
        {"<color=#FF00GG>x", {{"<color=#FF00GG>x", kBase}}},
        {"<color=#FFF>x", {{"<color=#FFF>x", kBase}}},
        {"<color=#FF0000", {{"<color=#FF0000", kBase}}},
        {"a < b", {{"a < b", kBase}}},
        // Tags with nothing between them leave no empty runs.
        {"<color=#FF0000><color=#008080>t", {{"t", kTeal}}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(engine::ParseRichText(c.text, kBase), c.runs) << c.text;
}

}  // namespace
