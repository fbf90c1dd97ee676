// The card service serving the web build's files at / beside its API.
#include <gtest/gtest.h>
#include <httplib.h>

#include <fstream>

#include "card_service_fixture.h"

namespace glissade::cards::testing {
namespace {

class WebRootTest : public ::testing::Test {
protected:
    // Members are built in declaration order, so both directories exist before the store and the
    // credentials are placed in one of them. They are destroyed in reverse, so the directories
    // outlast the client, the service and the store.
    WebRootTest()
        : store(CardStoreFile(data.path())),
          lists(PrepareLists(store)),
          service(store, LoadOrCreateCredentials(CredentialsFile(data.path()))) {
        Write(site.path() / "index.html", "<!doctype html>page");
        // The explicit length keeps the leading NUL; built from the bare literal, the string would
        // be empty.
        Write(site.path() / "glissade.wasm", std::string("\0asm", 4));
        CardServiceOptions options;
        options.webRoot = site.path();
        // A failed start becomes port 0, which the first test checks for before it sends a
        // request.
        port = service.Start(options).value_or(0);
        http = std::make_unique<httplib::Client>("127.0.0.1", port);
    }
    static void Write(const std::filesystem::path& file, const std::string& bytes) {
        std::ofstream(file, std::ios::binary) << bytes;
    }

    TempDataDir data;  // holds the service's credentials, which must never be served
    TempDataDir site;
    SqliteCardStore store;
    CardLists lists;
    CardService service;
    int port = 0;
    std::unique_ptr<httplib::Client> http;
};

TEST_F(WebRootTest, ThePageAndTheApiShareTheOrigin) {
    ASSERT_NE(port, 0);
    const auto page = http->Get("/");
    ASSERT_TRUE(page);
    EXPECT_EQ(page->status, 200);
    EXPECT_EQ(page->body, "<!doctype html>page");
    const auto wasm = http->Get("/glissade.wasm");
    ASSERT_TRUE(wasm);
    EXPECT_EQ(wasm->status, 200);
    EXPECT_EQ(wasm->get_header_value("Content-Type"), "application/wasm");
    const auto cards = http->Get("/1/lists/" + lists.play + "/cards");
    ASSERT_TRUE(cards);
    EXPECT_EQ(cards->status, 200);
    EXPECT_EQ(cards->body.front(), '[');
}

TEST_F(WebRootTest, PathsOutOfTheFolderAreRefused) {
    const std::string credentials = CredentialsFile(data.path()).filename().string();
    // From the web root, this path climbs one level and goes down into the data directory,
    // reaching the credentials file by name when both temporary directories share a parent.
    const std::string up = "/../" + data.path().filename().string() + "/" + credentials;
    // The second path spells the two dots percent-encoded, so a check on the raw text alone would
    // not notice it. The last is an ordinary missing file.
    for (const std::string& path :
         {up, "/%2e%2e/" + data.path().filename().string() + "/" + credentials,
          std::string("/../../../../etc/passwd"), std::string("/missing.js")}) {
        const auto reply = http->Get(path);
        ASSERT_TRUE(reply) << path;
        EXPECT_GE(reply->status, 400) << path;
        EXPECT_EQ(reply->body.find("token"), std::string::npos) << path;
    }
}

}  // namespace
}  // namespace glissade::cards::testing
