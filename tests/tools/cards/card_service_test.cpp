#include <nlohmann/json.hpp>

#include "card_service_fixture.h"

namespace glissade::cards::testing {
namespace {

using nlohmann::json;

httplib::Params CardForm(const std::string& list, const std::string& name) {
    return {{"name", name}, {"desc", "u,"}, {"pos", "top"}, {"idList", list}};
}

TEST_F(CardServiceTest, WritesNeedTheKeyAndTheToken) {
    const std::string wrongKey =
        "/1/cards/?key=" + std::string(credentials.key.size(), 'a') + "&token=" + credentials.token;
    const std::string wrongToken = "/1/cards/?key=" + credentials.key + "&token=x";
    for (const std::string& path :
         {std::string("/1/cards/"), std::string("/1/cards/?token=") + credentials.token, wrongKey,
          wrongToken}) {
        const auto reply = http->Post(path, CardForm(lists.upload, "1"));
        ASSERT_TRUE(reply) << path;
        EXPECT_EQ(reply->status, 401) << path;
    }
    EXPECT_TRUE(store.OpenCards(lists.upload).empty());
    EXPECT_EQ(http->Post(WithCredentials("/1/cards/"), CardForm(lists.upload, "1"))->status, 200);
}

TEST_F(CardServiceTest, ArchivingNeedsCredentialsAndHidesTheCard) {
    const auto card = store.Create({lists.play, "doomed", "", true, {}});
    EXPECT_EQ(http->Put("/1/cards/" + card.id + "?closed=true", "", "text/plain")->status, 401);
    const auto reply =
        http->Put(WithCredentials("/1/cards/" + card.id + "?closed=true"), "", "text/plain");
    ASSERT_EQ(reply->status, 200);
    EXPECT_EQ(json::parse(reply->body)["closed"], true);
    for (const auto& listed : json::parse(http->Get(ListPath(lists.play))->body)) {
        EXPECT_NE(listed["id"], card.id);
    }
    EXPECT_EQ(http->Put(WithCredentials("/1/cards/0123456789abcdef01234567?closed=true"), "",
                        "text/plain")
                  ->status,
              404);
}

TEST_F(CardServiceTest, ListsReadWithOrWithoutCredentialsButNotWithWrongOnes) {
    EXPECT_EQ(http->Get(ListPath(lists.play))->status, 200);
    EXPECT_EQ(http->Get(WithCredentials(ListPath(lists.play)))->status, 200);
    EXPECT_EQ(http->Get(ListPath(lists.play) + "?key=nope&token=nope")->status, 401);
    EXPECT_EQ(http->Get(ListPath("0123456789abcdef01234567"))->status, 404);
    EXPECT_EQ(http->Get("/1/lists/../cards/")->status, 404);
}

TEST_F(CardServiceTest, ListsShowNewestOnTopAsCardObjects) {
    for (const char* name : {"older", "newer"}) {
        http->Post(WithCredentials("/1/cards/"), CardForm(lists.upload, name));
    }
    http->Post(WithCredentials("/1/cards/"),
               httplib::Params{{"name", "last"}, {"desc", ""}, {"idList", lists.upload}});
    const auto cards = json::parse(http->Get(ListPath(lists.upload))->body);
    ASSERT_EQ(cards.size(), 3u);
    EXPECT_EQ(cards[0]["name"], "newer");
    EXPECT_EQ(cards[1]["name"], "older");
    EXPECT_EQ(cards[2]["name"], "last");
    EXPECT_EQ(cards[0]["desc"], "u,");
    EXPECT_EQ(cards[0]["idList"], lists.upload);
    EXPECT_EQ(cards[0]["id"].get<std::string>().size(), 24u);
}

TEST_F(CardServiceTest, MultipartCardsKeepTheirAttachments) {
    httplib::MultipartFormDataItems form{
        {"name", "level", "", ""},
        {"desc", "u,", "", ""},
        {"pos", "top", "", ""},
        {"fileSource", std::string("\x89PNG\r\n\x1a\n!", 9), "screenshot_2024-03-05_07.08.09.png",
         "image/png"},
        {"idList", lists.upload, "", ""},
    };
    const auto reply = http->Post(WithCredentials("/1/cards/"), form);
    ASSERT_EQ(reply->status, 200);
    const std::string id = json::parse(reply->body)["id"];
    const auto attachments = store.Attachments(id);
    ASSERT_EQ(attachments.size(), 1u);
    EXPECT_EQ(attachments[0].fileName, "screenshot_2024-03-05_07.08.09.png");
    EXPECT_EQ(attachments[0].mimeType, "image/png");
    EXPECT_EQ(attachments[0].bytes, std::string("\x89PNG\r\n\x1a\n!", 9));
    EXPECT_EQ(store.OpenCards(lists.upload).at(0).name, "level");
}

TEST_F(CardServiceTest, BadFormsAreRefused) {
    const std::pair<httplib::Params, const char*> cases[] = {
        {CardForm("0123456789abcdef01234567", "x"), "unknown list"},
        {httplib::Params{{"name", "x"}}, "no list"},
        {httplib::Params{{"name", "x"}, {"pos", "middle"}, {"idList", lists.upload}}, "bad pos"},
    };
    for (const auto& [form, what] : cases) {
        EXPECT_EQ(http->Post(WithCredentials("/1/cards/"), form)->status, 400) << what;
    }
    httplib::MultipartFormDataItems longName{{"name", std::string(16385, '1'), "", ""},
                                             {"idList", lists.upload, "", ""}};
    EXPECT_EQ(http->Post(WithCredentials("/1/cards/"), longName)->status, 400);
    EXPECT_TRUE(store.OpenCards(lists.upload).empty());
}

TEST_F(CardServiceTest, TextIsStoredAsTextNeverAsSql) {
    const std::string name = "x'); DROP TABLE cards; --";
    ASSERT_EQ(http->Post(WithCredentials("/1/cards/"), CardForm(lists.upload, name))->status, 200);
    EXPECT_EQ(json::parse(http->Get(ListPath(lists.upload))->body)[0]["name"], name);
}

TEST_F(CardServiceTest, AFreshPlayListHoldsTheSampleLevelsOnce) {
    const auto seeded = store.OpenCards(lists.play).size();
    EXPECT_GE(seeded, 5u);
    EXPECT_EQ(PrepareLists(store).play, lists.play);
    SeedPlayList(store, lists.play);
    EXPECT_EQ(store.OpenCards(lists.play).size(), seeded);
}

}  // namespace
}  // namespace glissade::cards::testing
