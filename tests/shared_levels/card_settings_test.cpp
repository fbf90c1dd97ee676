/*
 * Checks how the shared level settings are put together from environment variables and a JSON
 * file, and which of three outcomes follows: the embedded service, a configured one, or shared
 * levels switched off. Each test fills the environment map, the file or both, calls Read, and
 * looks at the choice and often at the captured log. Neither source has to exist, so a test that
 * sets nothing covers the default.
 */
#include "shared_levels/card_settings.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>

#include "common/fake_environment.h"
#include "platform/core/log.h"

namespace glissade {
namespace {

constexpr const char* kSecretKey = "Sekr3tKey";
constexpr const char* kSecretToken = "Sekr3tToken";

class CardSettingsTest : public ::testing::Test {
protected:
    // The test's own name goes into the path, so tests running side by side do not share a file.
    // The file exists only once WriteFile is called; removing an absent one in the destructor is
    // no error.
    CardSettingsTest()
        : file(std::filesystem::temp_directory_path() /
               (std::string("glissade-settings-") +
                ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".json")) {}
    ~CardSettingsTest() override { std::filesystem::remove(file); }

    SharedLevelChoice Read() {
        return ReadCardSettings(testing::FakeEnvironment(environment), file);
    }
    void WriteFile(const std::string& text) { std::ofstream(file) << text; }
    // A complete set that is accepted as it stands, so a test can spoil or erase one entry and
    // know that entry decided the outcome. The endpoint's trailing slash matters to the test that
    // expects it gone, and the play list shows that capital hex digits are accepted.
    void SetAllByEnvironment() {
        environment = {{"GLISSADE_CARDS_ENDPOINT", "https://cards.example/"},
                       {"GLISSADE_CARDS_KEY", kSecretKey},
                       {"GLISSADE_CARDS_TOKEN", kSecretToken},
                       {"GLISSADE_UPLOAD_LIST", "0123456789abcdef01234567"},
                       {"GLISSADE_PLAY_LIST", "89abcdef0123456789ABCDEF"}};
    }
    // Looks for the beginning that both secret constants share, so a line quoting only part of one
    // is caught too.
    bool LogShowsASecret() const {
        for (const auto& line : log.lines()) {
            if (line.find("Sekr3t") != std::string::npos) return true;
        }
        return false;
    }

    std::filesystem::path file;
    std::map<std::string, std::string> environment;
    engine::LogCapture log;
};

TEST_F(CardSettingsTest, NoEndpointMeansTheLocalService) {
    EXPECT_EQ(Read().source, SharedLevelChoice::Source::embedded);
    EXPECT_TRUE(log.lines().empty());
}

// The two sources merge setting by setting: the one variable replaces the file's token, while the
// endpoint, key and play list still come from the file.
TEST_F(CardSettingsTest, EnvironmentOverridesTheFile) {
    WriteFile(R"({"cards": {"endpoint": "https://file.example", "key": "fileKey",
                  "token": "fileToken", "uploadList": "aaaaaaaaaaaaaaaaaaaaaaaa",
                  "playList": "bbbbbbbbbbbbbbbbbbbbbbbb"}})");
    environment = {{"GLISSADE_CARDS_TOKEN", "envToken"}};
    const auto choice = Read();
    ASSERT_EQ(choice.source, SharedLevelChoice::Source::configured);
    EXPECT_EQ(choice.settings.endpoint, "https://file.example");
    EXPECT_EQ(choice.settings.credentials.key, "fileKey");
    EXPECT_EQ(choice.settings.credentials.token, "envToken");
    EXPECT_EQ(choice.settings.playList, "bbbbbbbbbbbbbbbbbbbbbbbb");
}

TEST_F(CardSettingsTest, TrailingSlashesLeaveTheEndpoint) {
    SetAllByEnvironment();
    EXPECT_EQ(Read().settings.endpoint, "https://cards.example");
}

TEST_F(CardSettingsTest, EachBadSettingSwitchesSharedLevelsOffWithOneLineNamingIt) {
    // The list ids fail in different ways: the first is 23 characters long instead of 24, the
    // second has the right length but ends in a letter that is not hex, and the third has the
    // right length but starts with a path.
    const std::pair<const char*, const char*> cases[] = {
        {"GLISSADE_CARDS_ENDPOINT", "http://cards.example"},
        {"GLISSADE_CARDS_ENDPOINT", "https://cards.example/?x=1"},
        {"GLISSADE_CARDS_ENDPOINT", "file:///etc"},
        {"GLISSADE_CARDS_ENDPOINT", "not a url"},
        {"GLISSADE_CARDS_KEY", "Sekr3t&key"},
        {"GLISSADE_CARDS_TOKEN", "Sekr3t token"},
        {"GLISSADE_UPLOAD_LIST", "0123456789abcdef0123456"},
        {"GLISSADE_PLAY_LIST", "0123456789abcdef0123456g"},
        {"GLISSADE_PLAY_LIST", "../0123456789abcdef01234"},
    };
    for (const auto& [name, value] : cases) {
        SetAllByEnvironment();
        environment[name] = value;
        // Clearing here makes the count of one line below belong to this case alone.
        log.Clear();
        EXPECT_EQ(Read().source, SharedLevelChoice::Source::off) << name << "=" << value;
        ASSERT_EQ(log.lines().size(), 1u) << name << "=" << value;
        EXPECT_NE(log.lines()[0].find(name), std::string::npos) << log.lines()[0];
    }
    EXPECT_FALSE(LogShowsASecret());
}

// Plain http to another host is refused in the cases above; here an IPv6 loopback address and a
// second address from the IPv4 loopback block pass as well.
TEST_F(CardSettingsTest, LoopbackMayUsePlainHttp) {
    for (const char* endpoint : {"http://127.0.0.1:8080", "http://[::1]:9", "http://127.1.2.3"}) {
        SetAllByEnvironment();
        environment["GLISSADE_CARDS_ENDPOINT"] = endpoint;
        EXPECT_EQ(Read().source, SharedLevelChoice::Source::configured) << endpoint;
    }
}

// With an endpoint given, a missing key switches shared levels off and is logged; only a missing
// endpoint falls back quietly to the embedded service.
TEST_F(CardSettingsTest, MissingCredentialsAreNamed) {
    SetAllByEnvironment();
    environment.erase("GLISSADE_CARDS_KEY");
    EXPECT_EQ(Read().source, SharedLevelChoice::Source::off);
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_NE(log.lines()[0].find("GLISSADE_CARDS_KEY"), std::string::npos);
}

// A file that cannot be parsed does not count as absent: the result is off, not embedded. The log
// gives the file's path but none of its text, which may hold a token.
TEST_F(CardSettingsTest, ABrokenFileIsReportedWithoutQuotingIt) {
    WriteFile(R"({"cards": {"token": "Sekr3tToken", oops})");
    EXPECT_EQ(Read().source, SharedLevelChoice::Source::off);
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_NE(log.lines()[0].find(file.string()), std::string::npos);
    EXPECT_FALSE(LogShowsASecret());
}

TEST_F(CardSettingsTest, SettingsFileFollowsTheConfigHome) {
    EXPECT_EQ(DefaultSettingsFile(
                  testing::FakeEnvironment({{"XDG_CONFIG_HOME", "/cfg"}, {"HOME", "/h"}})),
              "/cfg/glissade/settings.json");
    EXPECT_EQ(DefaultSettingsFile(testing::FakeEnvironment({{"HOME", "/h"}})),
              "/h/.config/glissade/settings.json");
}

}  // namespace
}  // namespace glissade
