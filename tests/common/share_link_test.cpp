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

// What a player pastes or passes with --level: a link, a bare code, or anything else.
TEST(ShareLink, PastedTextOpensALinkOrABareCode) {
    std::string shortCode = PlayableCode();
    shortCode.pop_back();
    const struct {
        std::string text;
        bool opens;
        std::string says;  // part of the problem; empty for none
    } cases[] = {
        {PlayableCode(), true, ""},
        {"  " + PlayableCode() + "\n", true, ""},
        {"https://glissade.example/play/#level=" + PlayableCode(), true, ""},
        {"https://glissade.example/#level=123", false, "This link's level cannot be played"},
        {shortCode, false, "This level code cannot be played: a level code has 408 digits"},
        {"", false, ""},
        {"shopping list", false, ""},
        {"https://glissade.example/#top", false, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const auto link = glissade::ReadLevelText(c.text);
        EXPECT_EQ(link.levelCode.has_value(), c.opens);
        if (c.opens) {
            EXPECT_EQ(*link.levelCode, PlayableCode());
        }
        if (c.says.empty()) {
            EXPECT_EQ(link.problem, "");
        } else {
            EXPECT_NE(link.problem.find(c.says), std::string::npos) << link.problem;
        }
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

TEST(ShareLink, ADailyLinkOpensThatDaysLevelAndItsDateIsChecked) {
    const std::string link =
        glissade::DailyLinkFor("https://example.org/play/#level=1", "2027-01-05");
    EXPECT_EQ(link, "https://example.org/play/#daily=2027-01-05");
    EXPECT_EQ(ReadShareLink(link.substr(link.find('#'))).dailyDate, "2027-01-05");
    for (const char* date : {"2027-02-30", "2027-1-5", "tomorrow", ""}) {
        const auto bad = ReadShareLink(std::string("#daily=") + date);
        EXPECT_FALSE(bad.dailyDate.has_value()) << date;
        EXPECT_NE(bad.problem.find("daily level cannot be played"), std::string::npos) << date;
    }
}
