// The desktop's page address for copied links: from the environment or the settings file,
// refused (and said so) when it is not an address a browser could open the level from.
#include "app/page_address_setting.h"

#include <gtest/gtest.h>

#include <fstream>

#include "common/fake_environment.h"
#include "platform/core/log.h"

namespace glissade {
namespace {

class PageAddressSettingTest : public ::testing::Test {
protected:
    // mkdtemp overwrites the X's in place with a unique suffix, so the pattern must be a writable
    // string. Each test thus gets a directory of its own with no settings file in it yet.
    PageAddressSettingTest() {
        std::string pattern = (std::filesystem::temp_directory_path() / "glissade-page-XXXXXX");
        dir = ::mkdtemp(pattern.data());
    }
    ~PageAddressSettingTest() override { std::filesystem::remove_all(dir); }

    // An empty file argument writes nothing, so a settings.json from an earlier call in the same
    // test stays in force. The temporary stream closes at the end of its statement, which puts the
    // text on disk before the read.
    std::string Read(const std::string& variable, const std::string& file = "") {
        if (!file.empty()) std::ofstream(dir / "settings.json") << file;
        return ReadPageAddressSetting(
            testing::FakeEnvironment({{"GLISSADE_PAGE_ADDRESS", variable}}), dir / "settings.json");
    }

    std::filesystem::path dir;
    engine::LogCapture log;
};

TEST_F(PageAddressSettingTest, TheVariableWinsOverTheFile) {
    EXPECT_EQ(Read("", R"({"pageAddress": "https://example.org/play/"})"),
              "https://example.org/play/");
    EXPECT_EQ(Read("http://127.0.0.1:8080/"), "http://127.0.0.1:8080/");
    // Still the file from the first call: an empty variable counts as unset.
    EXPECT_EQ(Read(""), "https://example.org/play/");
    EXPECT_TRUE(log.lines().empty());
}

TEST_F(PageAddressSettingTest, NoneSetMeansTheCodeAloneWithoutAWord) {
    // No settings file exists here; the next call has one without the key.
    EXPECT_EQ(Read(""), "");
    EXPECT_EQ(Read("", R"({"cards": {}})"), "");
    EXPECT_TRUE(log.lines().empty());
}

TEST_F(PageAddressSettingTest, AnUnusableAddressIsRefusedAndSaidSo) {
    for (const std::string& bad :
         {std::string("javascript:alert(1)"), std::string("ftp://example.org/"),
          std::string("https://user:pw@example.org/"), std::string("https://example.org/#x"),
          std::string("example.org")}) {
        // Drops the previous address's line, so the count below is for this one alone.
        log.Clear();
        EXPECT_EQ(Read(bad), "") << bad;
        ASSERT_EQ(log.lines().size(), 1u) << bad;
        EXPECT_NE(log.lines()[0].find("GLISSADE_PAGE_ADDRESS"), std::string::npos);
    }
    log.Clear();
    // The variable is empty, so the number in the file is reached.
    EXPECT_EQ(Read("", R"({"pageAddress": 7})"), "");
    EXPECT_EQ(log.lines().size(), 1u);
}

}  // namespace
}  // namespace glissade
