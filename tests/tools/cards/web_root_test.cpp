// The card service serving the web build's files at / beside its API.
#include <gtest/gtest.h>
#include <httplib.h>

#include <fstream>
#include <vector>

#include "card_service_fixture.h"

namespace glissade::cards::testing {
namespace {

// Starts a service on a small site folder, with a data folder beside it as the place that requests
// must not reach. Files that must stay hidden contain the word "secret", so a test can search a
// reply for it whatever its status.
class WebRootTest : public ::testing::Test {
protected:
    WebRootTest()
        : store(CardStoreFile(data.path())),
          lists(PrepareLists(store)),
          service(store, LoadOrCreateCredentials(CredentialsFile(data.path()))) {
        Write(site.path() / "index.html", "<!doctype html>page");
        // The length is given because the text starts with a zero byte, at which a plain C string
        // would end.
        Write(site.path() / "glissade.wasm", std::string("\0asm", 4));
        Write(site.path() / "glissade.wasm.gz", "gzipped wasm");
        Write(site.path() / "glissade.wasm.br", "brotli wasm");
        Write(site.path() / "glissade.data", "data");
        Write(site.path() / "glissade.data.gz", "gzipped data");
        Write(site.path() / "app.3f9a1c2e.js", "hashed");
        Write(site.path() / ".env", "secret");
        std::filesystem::create_directory(site.path() / ".git");
        Write(site.path() / ".git" / "config", "secret");
        Write(data.path() / "outside.txt", "secret");
        // One link leads out of the site folder and one stays inside: the first must give 404, the
        // second is served like the file it points to.
        std::filesystem::create_symlink(data.path() / "outside.txt", site.path() / "out.txt");
        std::filesystem::create_symlink(site.path() / "index.html", site.path() / "home.html");
        CardServiceOptions options;
        options.webRoot = site.path();
        // Port 0 stands for a failed start, which the first test asserts against.
        port = service.Start(options).value_or(0);
        http = std::make_unique<httplib::Client>("127.0.0.1", port);
    }
    static void Write(const std::filesystem::path& file, const std::string& bytes) {
        // The temporary stream closes at the end of the statement, so the file is complete before
        // the service starts.
        std::ofstream(file, std::ios::binary) << bytes;
    }

    TempDataDir data;  // holds the service's credentials, which must never be served
    TempDataDir site;
    // Members are built in this order: the folders first, then the store inside one of them, then
    // the lists, which need the store, and then the service.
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
    // The lists are read without credentials, and the reply is a JSON array, not a page from the
    // site folder.
    EXPECT_EQ(cards->body.front(), '[');
}

TEST_F(WebRootTest, PathsOutOfTheFolderAreRefused) {
    const std::string credentials = CredentialsFile(data.path()).filename().string();
    // Climbs one level out of the site folder and down into the data folder by its name, to the
    // credentials file.
    const std::string up = "/../" + data.path().filename().string() + "/" + credentials;
    // The second path spells the dots as %2e, so a check made before decoding would miss them. The
    // client may get any error status, but no body that mentions a token.
    for (const std::string& path :
         {up, "/%2e%2e/" + data.path().filename().string() + "/" + credentials,
          std::string("/../../../../etc/passwd"), std::string("/missing.js")}) {
        const auto reply = http->Get(path);
        ASSERT_TRUE(reply) << path;
        EXPECT_GE(reply->status, 400) << path;
        EXPECT_EQ(reply->body.find("token"), std::string::npos) << path;
    }
}

TEST_F(WebRootTest, OnlyRegularFilesInsideTheFolderAreServed) {
    struct Case {
        std::string path;
        int status;
    };
    // The %00 path holds a zero byte: code that cuts the name there would find index.html, while
    // the ending says .png. /%2egit is .git once decoded, so hidden names must be judged after
    // decoding.
    const std::vector<Case> cases{
        {"/out.txt", 404},       {"/index.html%00.png", 404},
        {"/.env", 404},          {"/.git/config", 404},
        {"/%2egit/config", 404}, {"/home.html", 200},
        {"/index.html", 200},    {"/", 200},
    };
    for (const auto& asked : cases) {
        const auto reply = http->Get(asked.path);
        ASSERT_TRUE(reply) << asked.path;
        EXPECT_EQ(reply->status, asked.status) << asked.path;
        EXPECT_EQ(reply->body.find("secret"), std::string::npos) << asked.path;
        if (asked.status != 200) {
            // The type must not be taken from the requested name when the request is refused.
            EXPECT_NE(reply->get_header_value("Content-Type"), "image/png") << asked.path;
        }
    }
}

TEST_F(WebRootTest, FilesCarryValidatorsAndALifetimeForTheirName) {
    const auto page = http->Get("/index.html");
    ASSERT_TRUE(page);
    EXPECT_EQ(page->get_header_value("X-Content-Type-Options"), "nosniff");
    EXPECT_EQ(page->get_header_value("Cache-Control"), "no-cache");
    const std::string etag = page->get_header_value("ETag");
    const std::string modified = page->get_header_value("Last-Modified");
    ASSERT_FALSE(etag.empty());
    ASSERT_TRUE(modified.ends_with(" GMT")) << modified;
    // Either validator alone is enough for 304, and a tag that does not match brings the whole
    // file again.
    EXPECT_EQ(http->Get("/index.html", {{"If-None-Match", etag}})->status, 304);
    EXPECT_EQ(http->Get("/index.html", {{"If-Modified-Since", modified}})->status, 304);
    EXPECT_EQ(http->Get("/index.html", {{"If-None-Match", "\"other\""}})->status, 200);
    const auto hashed = http->Get("/app.3f9a1c2e.js");
    ASSERT_TRUE(hashed);
    // A name with a hash in it can be kept for a year (31536000 seconds is 365 days), since new
    // content would get a new name. index.html keeps its name, so no-cache makes the browser ask
    // again before each use.
    EXPECT_EQ(hashed->get_header_value("Cache-Control"), "public, max-age=31536000, immutable");
}

TEST_F(WebRootTest, PrecompressedTwinsGoToClientsThatTakeThem) {
    struct Case {
        std::string path;
        std::string accepts;
        std::string coding;
        std::string body;
    };
    // br wins when both are accepted, but br;q=0 refuses it and leaves gzip. glissade.data has
    // just a .gz twin, so it gets gzip even where br is accepted, and index.html has none and goes
    // out plain.
    const std::vector<Case> cases{
        {"/glissade.wasm", "gzip, br", "br", "brotli wasm"},
        {"/glissade.wasm", "gzip", "gzip", "gzipped wasm"},
        {"/glissade.wasm", "br;q=0, gzip", "gzip", "gzipped wasm"},
        {"/glissade.wasm", "identity", "", std::string("\0asm", 4)},
        {"/glissade.data", "gzip, br", "gzip", "gzipped data"},
        {"/index.html", "gzip, br", "", "<!doctype html>page"},
    };
    httplib::Client raw("127.0.0.1", port);
    // The twins hold plain text, not compressed data, so a client that tried to unpack them would
    // fail; this one hands over the bytes as sent.
    raw.set_decompress(false);
    for (const auto& asked : cases) {
        const auto reply = raw.Get(asked.path, {{"Accept-Encoding", asked.accepts}});
        ASSERT_TRUE(reply) << asked.path;
        EXPECT_EQ(reply->get_header_value("Content-Encoding"), asked.coding) << asked.accepts;
        EXPECT_EQ(reply->body, asked.body) << asked.accepts;
        // The type is that of the file asked for, not of its .gz or .br twin.
        EXPECT_EQ(reply->get_header_value("Content-Type"),
                  asked.path.ends_with(".wasm")   ? "application/wasm"
                  : asked.path.ends_with(".data") ? "application/octet-stream"
                                                  : "text/html; charset=utf-8");
        // Sent with the plain replies too, or a cache could hand one client's coding to another
        // that cannot read it.
        EXPECT_EQ(reply->get_header_value("Vary"), "Accept-Encoding");
    }
}

}  // namespace
}  // namespace glissade::cards::testing
