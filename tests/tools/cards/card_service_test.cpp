/*
 * Runs the card service on the loopback address over both kinds of store and compares its HTTP
 * replies with what the store holds afterwards. The fixture's constructor has already started the
 * service, so a test posts forms through http, adds the key and token with WithCredentials(), and
 * then reads the JSON reply or asks store directly. Restart() swaps in other limits, while tests
 * that need separate counts or a second instance start a CardService of their own. The suite is
 * instantiated at the end, and a store that is not available skips its tests.
 */
#include <nlohmann/json.hpp>

#include "card_service_fixture.h"
#include "common/level_code_builder.h"

namespace glissade::cards::testing {
namespace {

using nlohmann::json;

// Eight signature bytes and one more. The first eight alone are used below as an image that must
// be refused.
const std::string kPng("\x89PNG\r\n\x1a\n!", 9);

// Sent as a url-encoded form. The default description is a solution of one swipe.
httplib::Params CardForm(const std::string& list, const std::string& name,
                         const std::string& desc = "u,") {
    return {{"name", name}, {"desc", desc}, {"pos", "top"}, {"idList", list}};
}

// The file comes before idList, so the service has to read on past it to learn which list the card
// is for.
httplib::MultipartFormDataItems CardWithFile(const std::string& list, const std::string& name,
                                             const std::string& bytes) {
    return {
        {"name", name, "", ""},
        {"desc", "u,", "", ""},
        {"pos", "top", "", ""},
        {"fileSource", bytes, "screenshot_2024-03-05_07.08.09.png", "image/png"},
        {"idList", list, "", ""},
    };
}

TEST_P(CardServiceTest, WritesNeedTheKeyAndTheToken) {
    // The wrong key is as long as the real one, so its length alone cannot give it away.
    const std::string wrongKey =
        "/1/cards/?key=" + std::string(credentials.key.size(), 'a') + "&token=" + credentials.token;
    const std::string wrongToken = "/1/cards/?key=" + credentials.key + "&token=x";
    for (const std::string& path :
         {std::string("/1/cards/"), std::string("/1/cards/?token=") + credentials.token, wrongKey,
          wrongToken}) {
        const auto reply = http->Post(path, CardForm(lists.upload, LevelCode()));
        // A failed connection yields an empty result, which must not be dereferenced for its
        // status.
        ASSERT_TRUE(reply) << path;
        EXPECT_EQ(reply->status, 401) << path;
    }
    EXPECT_TRUE(store.OpenCards(lists.upload).empty());
    // The same form with the right credentials is accepted, so the refusals above were not caused
    // by the form.
    EXPECT_EQ(http->Post(WithCredentials("/1/cards/"), CardForm(lists.upload, LevelCode()))->status,
              200);
}

TEST_P(CardServiceTest, ArchivingNeedsCredentialsAndHidesTheCard) {
    const auto card = store.Create({lists.play, LevelCode(1), "", true, {}});
    EXPECT_EQ(http->Put("/1/cards/" + card.id + "?closed=true", "", "text/plain")->status, 401);
    const auto reply =
        http->Put(WithCredentials("/1/cards/" + card.id + "?closed=true"), "", "text/plain");
    ASSERT_EQ(reply->status, 200);
    EXPECT_EQ(json::parse(reply->body)["closed"], true);
    // The play list already holds the sample levels, so this loop has other cards to go through.
    for (const auto& listed : json::parse(http->Get(ListPath(lists.play))->body)) {
        EXPECT_NE(listed["id"], card.id);
    }
    // An id of the right shape that belongs to no card: the credentials pass and the lookup fails,
    // hence 404 and not 401.
    EXPECT_EQ(http->Put(WithCredentials("/1/cards/0123456789abcdef01234567?closed=true"), "",
                        "text/plain")
                  ->status,
              404);
}

// Reading needs no credentials, but those that are sent are checked, so a wrong pair gets 401
// where none at all gets 200.
TEST_P(CardServiceTest, ListsReadWithOrWithoutCredentialsButNotWithWrongOnes) {
    EXPECT_EQ(http->Get(ListPath(lists.play))->status, 200);
    EXPECT_EQ(http->Get(WithCredentials(ListPath(lists.play)))->status, 200);
    EXPECT_EQ(http->Get(ListPath(lists.play) + "?key=nope&token=nope")->status, 401);
    EXPECT_EQ(http->Get(ListPath("0123456789abcdef01234567"))->status, 404);
    // The dots count as a list id that does not exist; they must not lead to another path.
    EXPECT_EQ(http->Get("/1/lists/../cards/")->status, 404);
}

// Cards 1 and 2 ask for the top and card 3 names no position, so it goes below them. Posting 1, 2,
// 3 therefore lists 2, 1, 3.
TEST_P(CardServiceTest, ListsShowNewestOnTopAsCardObjects) {
    for (int variant : {1, 2}) {
        http->Post(WithCredentials("/1/cards/"), CardForm(lists.upload, LevelCode(variant)));
    }
    http->Post(WithCredentials("/1/cards/"),
               httplib::Params{{"name", LevelCode(3)}, {"desc", ""}, {"idList", lists.upload}});
    const auto cards = json::parse(http->Get(ListPath(lists.upload))->body);
    ASSERT_EQ(cards.size(), 3u);
    EXPECT_EQ(cards[0]["name"], LevelCode(2));
    EXPECT_EQ(cards[1]["name"], LevelCode(1));
    EXPECT_EQ(cards[2]["name"], LevelCode(3));
    EXPECT_EQ(cards[0]["desc"], "u,");
    EXPECT_EQ(cards[0]["idList"], lists.upload);
    EXPECT_EQ(cards[0]["id"].get<std::string>().size(), 24u);
}

// Name, type and bytes are read back from the store, since the list replies are not where this
// test looks for attachments.
TEST_P(CardServiceTest, MultipartCardsKeepTheirAttachments) {
    const auto reply =
        http->Post(WithCredentials("/1/cards/"), CardWithFile(lists.upload, LevelCode(), kPng));
    ASSERT_EQ(reply->status, 200);
    const std::string id = json::parse(reply->body)["id"];
    const auto attachments = store.Attachments(id);
    ASSERT_EQ(attachments.size(), 1u);
    EXPECT_EQ(attachments[0].fileName, "screenshot_2024-03-05_07.08.09.png");
    EXPECT_EQ(attachments[0].mimeType, "image/png");
    EXPECT_EQ(attachments[0].bytes, kPng);
    EXPECT_EQ(store.OpenCards(lists.upload).at(0).name, LevelCode());
}

// Url-encoded forms are read by the service, not by the library that stops at 8 KiB.
TEST_P(CardServiceTest, UrlEncodedFormsCarryTheLongestDescriptions) {
    // 16384 is the longest description accepted; one more character gives 400.
    const std::string longest(16384, 'u');
    const auto reply =
        http->Post(WithCredentials("/1/cards/"), CardForm(lists.upload, LevelCode(), longest));
    ASSERT_EQ(reply->status, 200) << reply->body;
    EXPECT_EQ(store.OpenCards(lists.upload).at(0).desc, longest);
    EXPECT_EQ(
        http->Post(WithCredentials("/1/cards/"), CardForm(lists.upload, LevelCode(), longest + "u"))
            ->status,
        400);
}

// Each case breaks one thing. Dropping a character leaves 407, too short for a code, while 407
// zeros and an "x" have the right length but a wrong character. As the status is 400 throughout,
// the reason in the body shows which check refused the form.
TEST_P(CardServiceTest, BadFormsAreRefusedWithTheirReason) {
    struct Case {
        httplib::Params form;
        const char* reason;
    };
    const Case cases[] = {
        {CardForm("0123456789abcdef01234567", LevelCode()), "idList"},
        {httplib::Params{{"name", LevelCode()}}, "idList"},
        {httplib::Params{{"name", LevelCode()}, {"pos", "middle"}, {"idList", lists.upload}},
         "pos"},
        {CardForm(lists.upload, "a level"), "not a level code"},
        {CardForm(lists.upload, LevelCode().substr(1)), "not a level code"},
        {CardForm(lists.upload, std::string(407, '0') + "x"), "not a level code"},
        {CardForm(lists.upload, glissade::testing::kUnknownKindDigit + LevelCode().substr(1)),
         "unknown block kind"},
        {CardForm(lists.upload, std::string(16385, '1')), "name"},
    };
    for (const auto& [form, reason] : cases) {
        const auto reply = http->Post(WithCredentials("/1/cards/"), form);
        EXPECT_EQ(reply->status, 400) << reason;
        EXPECT_NE(reply->body.find(reason), std::string::npos) << reply->body;
    }
    // A refused form must leave no card behind.
    EXPECT_TRUE(store.OpenCards(lists.upload).empty());
}

// The limit is 2 * 1024 * 1024 = 2097152 bytes. The padding leaves out the 9 bytes of kPng, so the
// third case is exactly that size and passes, and the fourth is one byte over and gets 413. A
// wrong kind of file gets 400 instead.
TEST_P(CardServiceTest, AttachmentsMustBePngImagesOfAtMostTwoMebibytes) {
    struct Case {
        std::string bytes;
        int status;
    };
    const Case cases[] = {
        {"GIF89a, not a png", 400},
        {kPng.substr(0, 8), 400},
        {kPng + std::string(2 * 1024 * 1024 - kPng.size(), 'x'), 200},
        {kPng + std::string(2 * 1024 * 1024 - kPng.size() + 1, 'x'), 413},
    };
    for (const auto& [bytes, status] : cases) {
        const auto reply = http->Post(WithCredentials("/1/cards/"),
                                      CardWithFile(lists.upload, LevelCode(), bytes));
        ASSERT_TRUE(reply) << bytes.size();
        EXPECT_EQ(reply->status, status) << bytes.size() << " " << reply->body;
    }
    // One of the four cases was accepted, so one card is stored.
    EXPECT_EQ(store.OpenCards(lists.upload).size(), 1u);
}

TEST_P(CardServiceTest, TextIsStoredAsTextNeverAsSql) {
    // The quote would end an SQL string if the text were pasted into a statement. Reading it back
    // through the service also shows that the table is still there.
    const std::string desc = "x'); DROP TABLE cards; --";
    ASSERT_EQ(
        http->Post(WithCredentials("/1/cards/"), CardForm(lists.upload, LevelCode(), desc))->status,
        200);
    EXPECT_EQ(json::parse(http->Get(ListPath(lists.upload))->body)[0]["desc"], desc);
}

TEST_P(CardServiceTest, AFreshPlayListHoldsTheSampleLevelsOnce) {
    // The fixture's constructor has already called PrepareLists(), so both calls below are repeats
    // and must add nothing.
    const auto seeded = store.OpenCards(lists.play).size();
    EXPECT_GE(seeded, 5u);
    EXPECT_EQ(PrepareLists(store).play, lists.play);
    SeedPlayList(store, lists.play);
    EXPECT_EQ(store.OpenCards(lists.play).size(), seeded);
}

// With {2, 1} two writes pass and the third is refused. The other limit is set to {100, 100} to
// keep it out of the way, so the reply must name the limit under test.
TEST_P(CardServiceTest, WritesPastTheirRateAreRefusedPerAddressAndPerKey) {
    struct Case {
        WriteRate perAddress;
        WriteRate perKey;
        const char* who;
    };
    const Case cases[] = {
        {{2, 1}, {100, 100}, "this address"},
        {{100, 100}, {2, 1}, "this key"},
    };
    // Counts kept in a database outlive a restart, so each case has data of its own.
    for (const auto& [perAddress, perKey, who] : cases) {
        // Declared in order of dependence: destruction runs backwards, so the service goes before
        // its store and the store before its directory.
        TempDataDir caseDir;
        TestCardStore caseStore(GetParam(), caseDir.path());
        const auto upload = PrepareLists(caseStore.store()).upload;
        CardService caseService(caseStore.store(), credentials);
        CardServiceOptions options;
        options.perAddress = perAddress;
        options.perKey = perKey;
        httplib::Client client("127.0.0.1", caseService.Start(options).value_or(0));
        for (int i = 0; i < 2; ++i) {
            EXPECT_EQ(
                client.Post(WithCredentials("/1/cards/"), CardForm(upload, LevelCode()))->status,
                200)
                << who;
        }
        const auto refused =
            client.Post(WithCredentials("/1/cards/"), CardForm(upload, LevelCode()));
        EXPECT_EQ(refused->status, 429) << who;
        EXPECT_NE(refused->body.find(who), std::string::npos) << refused->body;
        // Zero would tell the client to try again at once.
        EXPECT_GE(std::stoi(refused->get_header_value("Retry-After")), 1);
        EXPECT_EQ(client.Get(ListPath(upload))->status, 200) << "reads are not limited";
    }
}

// Guesses from an address are slowed, but never spend the writes of the key's holder there.
TEST_P(CardServiceTest, RefusedCredentialsNeverSpendTheKeysWrites) {
    CardServiceOptions options;
    // Three wrong guesses are answered 401 and the later ones 429. The three good writes at the
    // end still pass, so the guesses were counted apart from them.
    options.perAddress = {3, 1};
    Restart(options);
    const std::string wrongKey =
        "/1/cards/?key=" + std::string(credentials.key.size(), 'a') + "&token=" + credentials.token;
    const int expected[] = {401, 401, 401, 429, 429, 429, 429, 429, 429, 429};
    for (const int status : expected) {
        EXPECT_EQ(http->Post(wrongKey, CardForm(lists.upload, LevelCode()))->status, status);
    }
    // Another method and path, with no credentials at all, from the same address: it is slowed
    // along with the earlier guesses.
    EXPECT_EQ(
        http->Put("/1/cards/" + std::string(24, 'a') + "?closed=true", "", "text/plain")->status,
        429);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(
            http->Post(WithCredentials("/1/cards/"), CardForm(lists.upload, LevelCode()))->status,
            200);
    }
}

TEST_P(CardServiceTest, TwoInstancesOnOneStoreSeeEachOthersWrites) {
    // A store object of its own over the same data, so the two services share nothing in memory
    // through it.
    const auto otherStore = testStore.OpenAnother();
    CardService other(*otherStore, credentials);
    httplib::Client otherHttp("127.0.0.1", other.Start({}).value_or(0));
    // Reading the empty list first gives the second instance something outdated to hold, which the
    // post below must then replace.
    const auto before = otherHttp.Get(ListPath(lists.upload));
    ASSERT_EQ(before->status, 200);
    ASSERT_EQ(json::parse(before->body).size(), 0u);

    const auto posted =
        http->Post(WithCredentials("/1/cards/"), CardForm(lists.upload, LevelCode(5), "r,"));
    ASSERT_EQ(posted->status, 200);
    const std::string id = json::parse(posted->body)["id"];
    EXPECT_TRUE(SeenWithin(
        [&] { return otherHttp.Get(ListPath(lists.upload))->body.find(id) != std::string::npos; }));
    const auto read = json::parse(otherHttp.Get(ListPath(lists.upload))->body);
    ASSERT_EQ(read.size(), 1u);
    EXPECT_EQ(read[0]["name"], LevelCode(5));
    EXPECT_EQ(read[0]["desc"], "r,");

    ASSERT_EQ(
        otherHttp.Put(WithCredentials("/1/cards/" + id + "?closed=true"), "", "text/plain")->status,
        200);
    // The other direction: the card was archived through the second instance, and the first must
    // come to show an empty JSON array.
    EXPECT_TRUE(SeenWithin([&] { return http->Get(ListPath(lists.upload))->body == "[]"; }));
}

TEST_P(CardServiceTest, AttachmentBytesComeBackUnchanged) {
    // The signature gets the file accepted; the 256 byte values after it include zero, quotes and
    // bytes that are not valid text. The total is 9 + 256 = 265 bytes.
    std::string bytes = kPng;
    for (int i = 0; i < 256; ++i)
        bytes.push_back(static_cast<char>(i));
    const auto reply =
        http->Post(WithCredentials("/1/cards/"), CardWithFile(lists.upload, LevelCode(), bytes));
    ASSERT_EQ(reply->status, 200);
    // Read through a newly opened store, so the bytes come from the saved data.
    const auto attachments = testStore.OpenAnother()->Attachments(json::parse(reply->body)["id"]);
    ASSERT_EQ(attachments.size(), 1u);
    EXPECT_EQ(attachments[0].bytes, bytes);
}

// StoreName puts the kind of store into the test's name, so a failure tells which one it was.
INSTANTIATE_TEST_SUITE_P(Stores, CardServiceTest,
                         ::testing::Values(StoreKind::sqlite, StoreKind::postgres), StoreName);

}  // namespace
}  // namespace glissade::cards::testing
