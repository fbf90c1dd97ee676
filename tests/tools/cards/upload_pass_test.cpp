// A browser's upload pass: it adds cards to the upload list and can do nothing else.
#include <gtest/gtest.h>
#include <httplib.h>

#include <nlohmann/json.hpp>

#include "card_service/upload_passes.h"
#include "card_service_fixture.h"

namespace glissade::cards::testing {
namespace {

using json = nlohmann::json;

// Nothing listens here: the tests only send it as an Origin header, to stand for a page hosted
// apart from the service.
constexpr const char* kPageOrigin = "https://levels.example";

httplib::Params CardForm(const std::string& list, const std::string& name) {
    return {{"name", name}, {"desc", "u,"}, {"pos", "top"}, {"idList", list}};
}

class UploadPassTest : public CardServiceTestBase {
protected:
    // Passes exist only on a service that has a web root, so the base fixture's service is
    // replaced by one that serves a page; with default options the same request gets 404.
    UploadPassTest() { Restart(PageOptions()); }

    CardServiceOptions PageOptions() const {
        CardServiceOptions options;
        options.webRoot = site.path();
        options.pageOrigin = kPageOrigin;
        return options;
    }
    // For tests that make more writes from one address than its limit lets through.
    void RestartWithRoomForManyWrites() {
        CardServiceOptions options = PageOptions();
        options.perAddress = {1000, 1000};
        Restart(options);
    }

    // A pass as the service's own page asks for it.
    UploadPass Mint() {
        // Minting itself counts as a write against the address limit. The status is checked with
        // EXPECT because gtest's ASSERT macros cannot be used in a function that returns a value.
        const auto reply = http->Post("/1/upload-passes", {{"Origin", OwnOrigin()}}, "",
                                      "application/x-www-form-urlencoded");
        EXPECT_EQ(reply->status, 200);
        const auto body = json::parse(reply->body);
        return {body["key"], body["token"]};
    }
    // Reads the port at each call, so it names the service that is running now; a value kept
    // across a Restart could be out of date.
    std::string OwnOrigin() const { return "http://127.0.0.1:" + std::to_string(port); }
    // Adds the pass as the query's first parameters, so the path must have no query yet; further
    // parameters are appended with &, as the closed=true case does.
    static std::string With(const std::string& path, const UploadPass& pass) {
        return path + "?key=" + pass.key + "&token=" + pass.token;
    }

    TempDataDir site;
};

TEST_F(UploadPassTest, ThePageLearnsTheListsAndAPassButNeverTheServiceSecrets) {
    const auto reply = http->Post("/1/upload-passes", {{"Origin", OwnOrigin()}}, "",
                                  "application/x-www-form-urlencoded");
    ASSERT_EQ(reply->status, 200);
    const auto body = json::parse(reply->body);
    // The page gets both list ids with its pass, since it needs one to post to and one to read
    // from.
    EXPECT_EQ(body["uploadList"], lists.upload);
    EXPECT_EQ(body["playList"], lists.play);
    EXPECT_NE(body["key"], credentials.key);
    // Searching the whole body catches the service's key or token under a field name that the test
    // does not know. The reply carries a usable pass, hence no-store.
    EXPECT_EQ(reply->body.find(credentials.key), std::string::npos);
    EXPECT_EQ(reply->body.find(credentials.token), std::string::npos);
    EXPECT_EQ(reply->get_header_value("Cache-Control"), "no-store");
}

TEST_F(UploadPassTest, APassAddsCardsToTheUploadListOnly) {
    const UploadPass pass = Mint();
    EXPECT_EQ(http->Post(With("/1/cards/", pass), CardForm(lists.upload, LevelCode(1)))->status,
              200);
    ASSERT_EQ(store.OpenCards(lists.upload).size(), 1u);
    EXPECT_EQ(http->Post(With("/1/cards/", pass), CardForm(lists.play, LevelCode(2)))->status, 401);
    // The victim is a real open card, so the 401 below is about the pass and not about a card that
    // does not exist. front() needs the play list to have at least one card.
    const auto played = store.OpenCards(lists.play);
    const std::string victim = played.front().id;
    EXPECT_EQ(
        http->Put(With("/1/cards/" + victim, pass) + "&closed=true", "", "text/plain")->status,
        401);
    // A pass cannot revoke even itself: that takes the service's credentials.
    EXPECT_EQ(http->Delete(With("/1/upload-passes/" + pass.key, pass))->status, 401);
    // An equal count shows both that the refused post added nothing and that the refused
    // closed=true left the card open.
    EXPECT_EQ(store.OpenCards(lists.play).size(), played.size());
}

TEST_F(UploadPassTest, BadAndRevokedPassesAreRefused) {
    const UploadPass pass = Mint();
    const UploadPass other = Mint();
    // As long as a real token, so the refusal cannot come from its length alone.
    const std::string wrongToken(pass.token.size(), '0');
    // Key and token must belong together: two of these pairs mix halves that are each genuine,
    // another pass's token and the service's key, and the last swaps key and token.
    for (const UploadPass& bad :
         {UploadPass{pass.key, wrongToken}, UploadPass{pass.key, other.token},
          UploadPass{pass.key, ""}, UploadPass{credentials.key, pass.token},
          UploadPass{pass.token, pass.key}}) {
        EXPECT_EQ(http->Post(With("/1/cards/", bad), CardForm(lists.upload, LevelCode()))->status,
                  401)
            << bad.key << " " << bad.token;
        // Reading a list needs no credentials, yet a bad pass sent along is refused and not
        // ignored.
        EXPECT_EQ(http->Get(With(ListPath(lists.play), bad))->status, 401);
    }
    // Revoking one pass must leave the other working, so the same post is tried with both.
    EXPECT_EQ(http->Delete(WithCredentials("/1/upload-passes/" + pass.key))->status, 200);
    EXPECT_EQ(http->Post(With("/1/cards/", pass), CardForm(lists.upload, LevelCode()))->status,
              401);
    EXPECT_EQ(http->Post(With("/1/cards/", other), CardForm(lists.upload, LevelCode()))->status,
              200);
    // The one card is the one posted with the other pass; none of the refused posts left a card
    // behind.
    EXPECT_EQ(store.OpenCards(lists.upload).size(), 1u);
}

// A page sends its pass as fields of the card's own form, url-encoded or multipart (a card
// with a screenshot), so no address names it; it is judged there as in the address.
TEST_F(UploadPassTest, APassInTheCardsFormIsTakenAsInTheAddress) {
    // Seven cases in two encodings make 14 posts, and the mint comes on top.
    RestartWithRoomForManyWrites();
    const UploadPass pass = Mint();
    // Counts up so that each post asks LevelCode for a new number and no case repeats an earlier
    // case's card.
    int variant = 0;
    const UploadPass wrong{pass.key, std::string(pass.token.size(), '0')};
    const UploadPass own{credentials.key, credentials.token};
    const auto post = [&](const UploadPass& with, const std::string& list, bool multipart,
                          const httplib::Headers& headers) {
        auto form = CardForm(list, LevelCode(++variant));
        form.emplace("key", with.key);
        form.emplace("token", with.token);
        if (!multipart) {
            return http->Post("/1/cards/", headers, httplib::detail::params_to_query_str(form),
                              "application/x-www-form-urlencoded");
        }
        // An empty file name and content type make each item a plain form field, not an uploaded
        // file.
        httplib::MultipartFormDataItems items;
        for (const auto& [name, value] : form)
            items.push_back({name, value, "", ""});
        return http->Post("/1/cards/", headers, items);
    };
    struct Case {
        const char* what;
        UploadPass with;
        std::string list;
        httplib::Headers headers;
        int status;
    };
    // 401 means that the pass does not allow the write, 403 that the page may not ask, even with a
    // good pass. The last case shows that the service's own credentials still reach the play list,
    // which a pass cannot.
    const Case cases[] = {
        {"the pass", pass, lists.upload, {{"Origin", OwnOrigin()}}, 200},
        {"the pass from the configured page", pass, lists.upload, {{"Origin", kPageOrigin}}, 200},
        {"a wrong token", wrong, lists.upload, {}, 401},
        {"no pass", {"", ""}, lists.upload, {}, 401},
        {"the pass to the play list", pass, lists.play, {}, 401},
        {"the pass from another site",
         pass,
         lists.upload,
         {{"Origin", "https://evil.example"}},
         403},
        {"the service's own credentials", own, lists.play, {}, 200},
    };
    for (const bool multipart : {false, true}) {
        for (const Case& c : cases) {
            // Counted anew for each case because the lists fill as the table runs: the first two
            // cases take the upload list from 0 to 1 to 2, and the refused ones after them must
            // leave it at 2.
            const std::size_t before = store.OpenCards(c.list).size();
            EXPECT_EQ(post(c.with, c.list, multipart, c.headers)->status, c.status)
                << c.what << (multipart ? " in a multipart form" : " in a url-encoded form");
            EXPECT_EQ(store.OpenCards(c.list).size(), before + (c.status == 200 ? 1 : 0)) << c.what;
        }
    }
}

// The game counts a list with its credentials: a pass must serve, and the reply that its
// address names must not be kept by a cache.
TEST_F(UploadPassTest, ACountWithAPassIsAnsweredAndNotCached) {
    const auto reply = http->Get(With(ListPath(lists.play), Mint()));
    ASSERT_EQ(reply->status, 200);
    EXPECT_EQ(reply->get_header_value("Cache-Control"), "no-store");
    // The same read without a pass lacks no-store, so it is the pass in the address that brings
    // the header.
    EXPECT_NE(http->Get(ListPath(lists.play))->get_header_value("Cache-Control"), "no-store");
}

// Every request that asks for or uses a pass: another site's page, one rebound to this
// service's address (its Host header names the site), or this address on another port, is
// refused; a request from no page at all is not a browser's.
TEST_F(UploadPassTest, OnlyTheServicesPageAndTheConfiguredOriginAskForAndUsePasses) {
    // Nine cases each mint and post, 18 writes besides the first mint.
    RestartWithRoomForManyWrites();
    const std::string at = ":" + std::to_string(port);
    const std::string rebound = "evil.example" + at;
    struct Case {
        std::string origin;
        std::string host;
        int status;
        std::string allowed;
    };
    // An origin must match whole: levels.example.evil.example begins with the configured one.
    // "null" is what browsers send for a page without an origin of its own, such as a sandboxed
    // frame. In the rebound case Origin and Host agree with each other, so comparing just those
    // two would let it in. An empty host leaves the client's own Host header.
    const Case cases[] = {
        {OwnOrigin(), "", 200, ""},
        {"http://localhost" + at, "", 200, ""},
        {kPageOrigin, "", 200, kPageOrigin},
        {"", "", 200, ""},
        {"https://evil.example", "", 403, ""},
        {"https://levels.example.evil.example", "", 403, ""},
        {"null", "", 403, ""},
        {"http://" + rebound, rebound, 403, ""},
        {"http://127.0.0.1:" + std::to_string(port + 1), "", 403, ""},
    };
    // Minted without a case's headers and good throughout, so a 403 below can come only from the
    // origin.
    const UploadPass pass = Mint();
    for (const Case& c : cases) {
        httplib::Headers headers;
        if (!c.origin.empty()) headers.emplace("Origin", c.origin);
        if (!c.host.empty()) headers.emplace("Host", c.host);
        const auto minted =
            http->Post("/1/upload-passes", headers, "", "application/x-www-form-urlencoded");
        EXPECT_EQ(minted->status, c.status) << "pass for " << c.origin;
        // A missing header reads as an empty string, so an empty expectation means that none was
        // sent: the service's own page needs no such permission, the configured origin does.
        EXPECT_EQ(minted->get_header_value("Access-Control-Allow-Origin"), c.allowed) << c.origin;
        const auto posted =
            http->Post(With("/1/cards/", pass), headers,
                       httplib::detail::params_to_query_str(CardForm(lists.upload, LevelCode())),
                       "application/x-www-form-urlencoded");
        EXPECT_EQ(posted->status, c.status) << "card from " << c.origin;
        EXPECT_EQ(http->Get(With(ListPath(lists.play), pass), headers)->status, c.status)
            << "read from " << c.origin;
    }
    // A read without a pass must also name the configured origin, or the browser would keep the
    // reply from that page's script.
    const auto list = http->Get(ListPath(lists.play), {{"Origin", kPageOrigin}});
    EXPECT_EQ(list->get_header_value("Access-Control-Allow-Origin"), kPageOrigin);
}

TEST_F(UploadPassTest, PassesAndTheWritesMadeWithThemShareTheAddressLimit) {
    CardServiceOptions options;
    options.webRoot = site.path();
    // Two mints and one card use up the three, so the fourth request is refused with 429 though
    // its origin is good.
    options.perAddress = {3, 1};
    Restart(options);
    const UploadPass pass = Mint();
    Mint();
    EXPECT_EQ(http->Post(With("/1/cards/", pass), CardForm(lists.upload, LevelCode()))->status,
              200);
    const auto refused = http->Post("/1/upload-passes", {{"Origin", OwnOrigin()}}, "",
                                    "application/x-www-form-urlencoded");
    EXPECT_EQ(refused->status, 429);
    EXPECT_FALSE(refused->get_header_value("Retry-After").empty());
}

TEST_F(UploadPassTest, NoPassesWithoutAPage) {
    Restart({});
    EXPECT_EQ(http->Post("/1/upload-passes", "", "application/x-www-form-urlencoded")->status, 404);
}

// Instances on one PostgreSQL database: a pass handed out by one is taken by the other, a
// revoked one by neither, and their writes from one address count against one limit.
class SharedPassTest : public CardServiceTestBase {
protected:
    // Both instances are started with these same options, so a difference in their answers cannot
    // come from their settings.
    SharedPassTest() : CardServiceTestBase(StoreKind::postgres) {
        options.webRoot = site.path();
        options.perAddress = {4, 1};
        Restart(options);
    }
    void SetUp() override {
        CardServiceTestBase::SetUp();
        // A skip in the base SetUp returns only from that function; without this check the code
        // below would go on to open a second store with no server behind it.
        if (IsSkipped()) return;
        otherStore = testStore.OpenAnother();
        other = std::make_unique<CardService>(*otherStore, credentials);
        otherHttp =
            std::make_unique<httplib::Client>("127.0.0.1", other->Start(options).value_or(0));
    }
    // Sends no Origin header, which counts as a request from no page and is let through.
    static UploadPass MintFrom(httplib::Client& client) {
        const auto reply = client.Post("/1/upload-passes", "", "application/x-www-form-urlencoded");
        EXPECT_EQ(reply->status, 200);
        const auto body = json::parse(reply->body);
        return {body["key"], body["token"]};
    }
    httplib::Result PostWith(httplib::Client& client, const UploadPass& pass) {
        return client.Post("/1/cards/?key=" + pass.key + "&token=" + pass.token,
                           CardForm(lists.upload, LevelCode()));
    }

    TempDataDir site;
    CardServiceOptions options;
    // Members are destroyed in reverse order, so the client goes first, then the service, then the
    // store it was built on; keep this order.
    std::unique_ptr<CardStore> otherStore;
    std::unique_ptr<CardService> other;
    std::unique_ptr<httplib::Client> otherHttp;
};

TEST_F(SharedPassTest, AnyInstanceTakesAPassAndTheyGiveOneLimitTogether) {
    // The mint is the first of the four writes allowed and the three posts are the rest, so the
    // fifth gets 429. Two went through each instance, so neither would have refused by its own
    // count.
    const UploadPass pass = MintFrom(*http);
    EXPECT_EQ(PostWith(*otherHttp, pass)->status, 200);
    EXPECT_EQ(PostWith(*http, pass)->status, 200);
    EXPECT_EQ(PostWith(*otherHttp, pass)->status, 200);
    const auto refused = PostWith(*http, pass);
    EXPECT_EQ(refused->status, 429) << "four writes from this address through two instances";
    EXPECT_FALSE(refused->get_header_value("Retry-After").empty());

    EXPECT_EQ(otherHttp->Delete(WithCredentials("/1/upload-passes/" + pass.key))->status, 200);
    // The pass was deleted through the other instance, so 404 here shows that this one keeps no
    // copy of it.
    EXPECT_EQ(http->Delete(WithCredentials("/1/upload-passes/" + pass.key))->status, 404);
    EXPECT_EQ(
        otherHttp->Get(ListPath(lists.play) + "?key=" + pass.key + "&token=" + pass.token)->status,
        401);
}

TEST(UploadPasses, APassEndsAfterItsLifetime) {
    // The caller passes the time in, so the test need not wait. The end is exclusive: half the
    // lifetime in, the pass is taken; at exactly kLifetime it is not.
    UploadPasses passes;
    const auto minted = UploadPasses::Clock::now();
    const UploadPass pass = passes.Mint(minted);
    EXPECT_TRUE(passes.Accepts(pass.key, pass.token, minted + UploadPasses::kLifetime / 2));
    EXPECT_FALSE(passes.Accepts(pass.key, pass.token, minted + UploadPasses::kLifetime));
}

}  // namespace
}  // namespace glissade::cards::testing
