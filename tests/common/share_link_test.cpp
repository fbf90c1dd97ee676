// Share links: the fragment of the page's address that opens a level, read as a player's
// browser hands it over, and made for "Copy link".
#include "common/share_link.h"

#include <gtest/gtest.h>

#include <string>

#include "common/level_code_builder.h"

namespace {

using glissade::ReadShareLink;

// A level that decodes: the cube in slot 0, everything else empty.
std::string PlayableCode() {
    std::string code(408, '0');
    code[0] = '1';
    return code;
}

TEST(ShareLink, AGoodCodeOpensItsLevel) {
    for (const std::string& fragment : {"#level=" + PlayableCode(), "level=" + PlayableCode()}) {
        const auto link = ReadShareLink(fragment);
        EXPECT_EQ(link.levelCode, PlayableCode()) << fragment;
        EXPECT_EQ(link.problem, "");
    }
}

TEST(ShareLink, ABadCodeSaysWhyAndOpensNothing) {
    std::string letter = PlayableCode();
    letter[7] = 'x';
    std::string kind = PlayableCode();
    kind[3] = glissade::testing::kUnknownKindDigit;
    const struct {
        std::string code;
        std::string says;
    } cases[] = {
        {"", "408 digits"},
        {"123", "this one has 3"},
        {PlayableCode() + "0", "this one has 409"},
        {letter, "'x'"},
        {kind, "'" + std::string(1, glissade::testing::kUnknownKindDigit) + "'"},
        {"%20" + PlayableCode().substr(3), "'%'"},
    };
    for (const auto& c : cases) {
        const auto link = ReadShareLink("#level=" + c.code);
        EXPECT_FALSE(link.levelCode.has_value()) << c.code;
        EXPECT_NE(link.problem.find("This link's level cannot be played"), std::string::npos);
        EXPECT_NE(link.problem.find(c.says), std::string::npos) << link.problem;
    }
}

TEST(ShareLink, OtherFragmentsAskForNothing) {
    for (const char* fragment : {"", "#", "#top", "#levels=1", "#scene=4"}) {
        const auto link = ReadShareLink(fragment);
        EXPECT_FALSE(link.levelCode.has_value()) << fragment;
        EXPECT_EQ(link.problem, "") << fragment;
    }
}

TEST(ShareLink, ALinkIsThePageAddressWithTheCode) {
    const std::string code = PlayableCode();
    EXPECT_EQ(glissade::ShareLinkFor("http://127.0.0.1:8000/", code),
              "http://127.0.0.1:8000/#level=" + code);
    // The fragment of the page the player is on is replaced, not added to.
    EXPECT_EQ(glissade::ShareLinkFor("https://example.org/play/?x=1#level=123", code),
              "https://example.org/play/?x=1#level=" + code);
    EXPECT_EQ(ReadShareLink(glissade::ShareLinkFor("http://a/", code).substr(9)).levelCode, code);
}

// Without a page to open it (a desktop with no page address set) the code is all there is to
// share; with one, the link opens the level.
TEST(ShareLink, CopyLinkCopiesTheLinkOrTheCodeAndSaysWhich) {
    const std::string code = PlayableCode();
    glissade::SetSharePageAddress("");
    const auto bare = glissade::CopyForLevel(code);
    EXPECT_EQ(bare.text, code);
    EXPECT_EQ(bare.message, "Code copied");
    glissade::SetSharePageAddress("https://example.org/glissade/#level=123");
    const auto link = glissade::CopyForLevel(code);
    EXPECT_EQ(link.text, "https://example.org/glissade/#level=" + code);
    EXPECT_EQ(link.message, "Link copied");
    glissade::SetSharePageAddress("");
}

}  // namespace
