/*
 * Checks what a TrelloFunctions client sends and what it makes of the replies, against a recording
 * server on the local machine. A test calls the client, runs game frames until the server has the
 * request or the listener has a result, and then compares. Results come through the static events
 * CardUpdated and AmountUpdated, so handlers belong to the class and not to one client. A
 * delivered card also removes the card handlers, so a test subscribes again before the next read.
 * A reply plan must be set before the request it is meant for.
 */
#include "shared_levels/trello_functions.h"

#include <optional>

#include "platform/host/host.h"
#include "platform/render/screen.h"
#include "shared_levels_fixture.h"

namespace glissade::testing {
namespace {

using testing_http::RecordedRequest;

// The eight bytes of the PNG signature and three more. It is no complete image, but enough for the
// type check, which needs more than the signature alone.
const TrelloCard::Bytes kPng{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 1, 2, 3};
// Key first, then token, as the client appends them to an address.
const std::string kCredentials = std::string("key=") + kKey + "&token=" + kToken;

// Notes every card or count it hears; lives on its own object so tests can destroy it.
class Listener : public engine::Behaviour {
public:
    void OnCard(const TrelloCard& card) { cards.push_back(card); }
    void OnAmount(int amount) { amounts.push_back(amount); }
    std::vector<TrelloCard> cards;
    std::vector<int> amounts;
};

// The base constructor has already put the card settings in place when the client component is
// created here. Both components sit on objects of their own, so one can be destroyed without the
// other.
class TrelloFunctionsTest : public SharedLevelsTest {
protected:
    TrelloFunctionsTest()
        : client(engine::CreateObject("Trello").AddComponent<TrelloFunctions>()),
          listener(engine::CreateObject("Listener").AddComponent<Listener>()) {}

    // Returns a blank record when nothing arrived, so the caller's comparisons fail without
    // reading the front of an empty list.
    RecordedRequest OnlyRequest() {
        EXPECT_TRUE(PumpUntil([&] { return !server_.requests().empty(); }));
        // A little longer, so a second request would show.
        PumpUntil([] { return false; }, std::chrono::milliseconds(20));
        const auto requests = server_.requests();
        EXPECT_EQ(requests.size(), 1u);
        return requests.empty() ? RecordedRequest{} : requests.front();
    }

    // Keeps order and repeats, since the tests check the sequence of the form's fields as well as
    // their presence.
    static std::vector<std::string> PartNames(const RecordedRequest& request) {
        std::vector<std::string> names;
        for (const auto& part : request.parts)
            names.push_back(part.name);
        return names;
    }

    // Each call adds one more handler, even for the same listener and method, so three calls bring
    // three deliveries of one card.
    void ListenForCard() { TrelloFunctions::CardUpdated.Subscribe(listener, &Listener::OnCard); }
    void ListenForAmount() {
        TrelloFunctions::AmountUpdated.Subscribe(listener, &Listener::OnAmount);
    }

    // Not owned here: the components live on engine objects, and a test that destroys such an
    // object must not use its reference afterwards.
    TrelloFunctions& client;
    Listener& listener;
};

TEST_F(TrelloFunctionsTest, PostingThreeStringsSendsAUrlEncodedForm) {
    client.PostCard("123", "u,d,", kUploadList);
    const auto sent = OnlyRequest();
    EXPECT_EQ(sent.method, "POST");
    EXPECT_EQ(sent.target, "/1/cards/?" + kCredentials);
    EXPECT_EQ(sent.contentType, "application/x-www-form-urlencoded");
    // The commas of the description are percent-encoded, so "u,d," travels as u%2Cd%2C.
    EXPECT_EQ(sent.body, std::string("name=123&desc=u%2Cd%2C&pos=top&idList=") + kUploadList);
}

TEST_F(TrelloFunctionsTest, PostingACardWithoutScreenshotSendsAUrlEncodedForm) {
    // The false asks for no screen capture. With no image in the card either, the form stays
    // URL-encoded, and the empty description is still sent as a field.
    client.PostCard(TrelloCard("123", ""), kUploadList, false);
    const auto sent = OnlyRequest();
    EXPECT_EQ(sent.contentType, "application/x-www-form-urlencoded");
    EXPECT_EQ(sent.body, std::string("name=123&desc=&pos=top&idList=") + kUploadList);
    EXPECT_FALSE(log_.Contains("I did indeed add the screenshot to the postbody!"));
}

TEST_F(TrelloFunctionsTest, PostingACardWithScreenshotSendsItBeforeTheList) {
    client.PostCard(TrelloCard("123", "u,", kPng), kUploadList, false);
    const auto sent = OnlyRequest();
    EXPECT_EQ(sent.target, "/1/cards/?" + kCredentials);
    EXPECT_TRUE(sent.contentType.starts_with("multipart/form-data"));
    ASSERT_EQ(PartNames(sent),
              (std::vector<std::string>{"name", "desc", "pos", "fileSource", "idList"}));
    EXPECT_EQ(sent.parts[0].content, "123");
    EXPECT_EQ(sent.parts[2].content, "top");
    // The name comes from the fixture's fixed clock, 2024-3-5 7:8:9, with each part padded to two
    // digits and dots in the time.
    EXPECT_EQ(sent.parts[3].fileName, "screenshot_2024-03-05_07.08.09.png");
    EXPECT_EQ(sent.parts[3].contentType, "image/png");
    EXPECT_EQ(sent.parts[3].content, std::string(kPng.begin(), kPng.end()));
    EXPECT_EQ(sent.parts[4].content, kUploadList);
    EXPECT_EQ(log_.Count("I did indeed add the screenshot to the postbody!"), 1);
}

TEST_F(TrelloFunctionsTest, AttachmentIsTypedByItsSignature) {
    // The first case has the signature and 11 bytes. The second has the signature but only 8
    // bytes, and the third has 9 bytes without it, so both fall back to the general type.
    const std::pair<TrelloCard::Bytes, const char*> cases[] = {
        {kPng, "image/png"},
        {TrelloCard::Bytes(kPng.begin(), kPng.begin() + 8), "application/octet-stream"},
        {TrelloCard::Bytes{1, 2, 3, 4, 5, 6, 7, 8, 9}, "application/octet-stream"},
    };
    for (const auto& [bytes, type] : cases) {
        // A new form for each case keeps the attachment at index 0.
        engine::HttpForm form;
        AddAttachment(form, bytes);
        EXPECT_EQ(form.parts().at(0).contentType, type) << bytes.size() << " bytes";
    }
}

TEST_F(TrelloFunctionsTest, ScreenshotVariantAddsTheCaptureAfterTheList) {
    engine::SetScreenSize({4, 4});
    client.PostCard(TrelloCard("123", "u,", kPng), kUploadList, true);
    // Nothing has reached the server when PostCard returns; the request shows up while OnlyRequest
    // runs frames.
    EXPECT_TRUE(server_.requests().empty());
    const auto sent = OnlyRequest();
    // The field name fileSource appears twice: index 3 is the card's own image, index 5 the
    // capture.
    ASSERT_EQ(PartNames(sent), (std::vector<std::string>{"name", "desc", "pos", "fileSource",
                                                         "idList", "fileSource"}));
    EXPECT_EQ(sent.parts[5].fileName, "screenshot_2024-03-05_07.08.09.png");
    EXPECT_EQ(sent.parts[5].contentType, "image/png");
    // The hex escape ends at the P, which is no hex digit, so the literal starts with the single
    // byte 0x89.
    EXPECT_TRUE(sent.parts[5].content.starts_with("\x89PNG"));
}

TEST_F(TrelloFunctionsTest, ArchiveIsAnEmptyPutWithCredentials) {
    client.ArchiveCard("0123456789abcdef01234567");
    const auto sent = OnlyRequest();
    EXPECT_EQ(sent.method, "PUT");
    EXPECT_EQ(sent.target, "/1/cards/0123456789abcdef01234567?closed=true&" + kCredentials);
    // The empty body is still declared with a length of zero.
    EXPECT_EQ(sent.contentLength, "0");
}

TEST_F(TrelloFunctionsTest, CountCarriesCredentialsAndReadsCarryNone) {
    client.QueueCardAmount(kPlayList);
    // Waiting for the count here fixes it as request 0, so the loop below can start at 1 and look
    // at the two reads alone.
    EXPECT_EQ(OnlyRequest().target,
              std::string("/1/lists/") + kPlayList + "/cards/?" + kCredentials);
    client.QueueFirstCard(kPlayList);
    client.QueueNumCard(kPlayList, 2);
    ASSERT_TRUE(PumpUntil([&] { return server_.requests().size() == 3; }));
    for (std::size_t i = 1; i < 3; ++i) {
        const auto sent = server_.requests()[i];
        EXPECT_EQ(sent.method, "GET");
        EXPECT_EQ(sent.target, std::string("/1/lists/") + kPlayList + "/cards/");
    }
}

// A page's pass is readable by anything that keeps addresses (caches, server logs): it
// goes only in the card's form, the count and reads carry none, and an archive (which a
// pass may not do) is not sent.
TEST_F(TrelloFunctionsTest, AnUploadPassRidesInTheCardsFormAndNoAddressNamesIt) {
    SetActiveCardSettings(
        CardSettings{server_.base(), {kKey, kToken, true}, kUploadList, kPlayList});
    // A new client is made after the settings change, because the fixture's client was created
    // under the earlier ones.
    auto& page = engine::CreateObject("Page").AddComponent<TrelloFunctions>();
    page.PostCard("123", "u,d,", kUploadList);
    page.PostCard(TrelloCard("123", "u,", kPng), kUploadList, false);
    page.QueueCardAmount(kPlayList);
    page.QueueFirstCard(kPlayList);
    page.ArchiveCard("0123456789abcdef01234567");
    // Five calls should give four requests. The extra 20 ms after this wait leave time for an
    // archive request to show if one were sent.
    ASSERT_TRUE(PumpUntil([&] { return server_.requests().size() >= 4; }));
    PumpUntil([] { return false; }, std::chrono::milliseconds(20));
    const auto requests = server_.requests();
    ASSERT_EQ(requests.size(), 4u);
    for (const auto& sent : requests) {
        EXPECT_NE(sent.method, "PUT");
        EXPECT_EQ(sent.target.find(kKey), std::string::npos) << sent.target;
        EXPECT_EQ(sent.target.find(kToken), std::string::npos) << sent.target;
        // The requests are told apart by method and shape, not by order of arrival. The reads need
        // only the address checks above.
        if (sent.method != "POST") continue;
        // No parts means the URL-encoded form, where the credentials close the body; the multipart
        // form carries them as its last two parts.
        if (sent.parts.empty()) {
            EXPECT_TRUE(sent.body.ends_with(std::string("&key=") + kKey + "&token=" + kToken))
                << sent.body;
            continue;
        }
        ASSERT_EQ(PartNames(sent), (std::vector<std::string>{"name", "desc", "pos", "fileSource",
                                                             "idList", "key", "token"}));
        EXPECT_EQ(sent.parts[5].content, kKey);
        EXPECT_EQ(sent.parts[6].content, kToken);
    }
    EXPECT_FALSE(LogMentionsSecrets());
}

TEST_F(TrelloFunctionsTest, CountAndReadTakeTheReplyApart) {
    // One plan answers both requests: the count sees three cards, and position 1, counted from
    // zero, is "second". Its id is a c, 22 zeros and a 1.
    server_.SetPlan({.body = CardsJson({"first", "second", "third"})});
    ListenForAmount();
    client.QueueCardAmount(kPlayList);
    ListenForCard();
    client.QueueNumCard(kPlayList, 1);
    ASSERT_TRUE(PumpUntil([&] { return !listener.amounts.empty() && !listener.cards.empty(); }));
    EXPECT_EQ(listener.amounts, (std::vector<int>{3}));
    EXPECT_EQ(listener.cards.at(0).name, "second");
    EXPECT_EQ(listener.cards.at(0).description, "u,");
    EXPECT_EQ(listener.cards.at(0).id, "c00000000000000000000001");
}

TEST_F(TrelloFunctionsTest, TwoReadsMergeIntoTheFirstReply) {
    server_.SetPlan({.body = CardsJson({"only"})});
    ListenForCard();
    client.QueueFirstCard(kPlayList);
    // Both reads are queued before any frame runs, so three handlers are waiting when the first
    // reply is handled. It calls each once and removes them, and the second reply finds none:
    // three cards, not six.
    ListenForCard();
    ListenForCard();
    client.QueueFirstCard(kPlayList);
    ASSERT_TRUE(
        PumpUntil([&] { return server_.requests().size() == 2 && !listener.cards.empty(); }));
    PumpUntil([] { return false; }, std::chrono::milliseconds(50));
    ASSERT_EQ(listener.cards.size(), 3u);
    for (const auto& card : listener.cards)
        EXPECT_EQ(card.name, "only");
    EXPECT_TRUE(TrelloFunctions::CardUpdated.empty());
}

TEST_F(TrelloFunctionsTest, PositionOutOfRangeRaisesNothingAndKeepsHandlers) {
    server_.SetPlan({.body = CardsJson({"a", "b"})});
    ListenForCard();
    // With two cards the valid positions are 0 and 1.
    client.QueueNumCard(kPlayList, 2);
    ASSERT_TRUE(PumpUntil([&] { return !server_.requests().empty(); }));
    PumpUntil([] { return false; }, std::chrono::milliseconds(50));
    EXPECT_TRUE(listener.cards.empty());
    // The handler is still subscribed, so the read of position 0 below delivers without another
    // ListenForCard.
    EXPECT_EQ(TrelloFunctions::CardUpdated.size(), 1u);
    client.QueueNumCard(kPlayList, 0);
    ASSERT_TRUE(PumpUntil([&] { return !listener.cards.empty(); }));
    EXPECT_EQ(listener.cards.at(0).name, "a");
}

TEST_F(TrelloFunctionsTest, ReadFailuresStillDeliverAResult) {
    struct Case {
        const char* what;
        testing_http::ReplyPlan plan;
        int count;
        bool logged;
    };
    // A reply that arrives whole counts as 1 in these cases, whatever its status or text, and logs
    // nothing. A body cut short is a failed request: it counts as 0 and is logged.
    const Case cases[] = {
        {"empty list", {.body = "[]"}, 1, false},
        {"server error", {.status = 500, .body = "Internal Server Error"}, 1, false},
        {"garbage", {.body = "\x01garbage{{"}, 1, false},
        {"truncated body", {.body = CardsJson({"a", "b"}), .truncate = true}, 0, true},
    };
    for (const auto& c : cases) {
        server_.SetPlan(c.plan);
        // Results left from the previous case would end the wait below at once.
        listener.cards.clear();
        listener.amounts.clear();
        log_.Clear();
        ListenForAmount();
        client.QueueCardAmount(kPlayList);
        ListenForCard();
        client.QueueFirstCard(kPlayList);
        ASSERT_TRUE(PumpUntil([&] { return !listener.amounts.empty() && !listener.cards.empty(); }))
            << c.what;
        EXPECT_EQ(listener.amounts.at(0), c.count) << c.what;
        EXPECT_EQ(listener.cards.at(0).name, "") << c.what;
        EXPECT_EQ(listener.cards.at(0).id, "") << c.what;
        // Two lines for a failed case: one from the count, one from the card read.
        EXPECT_EQ(log_.Count("error getting cards"), c.logged ? 2 : 0) << c.what;
    }
}

TEST_F(TrelloFunctionsTest, StoppedServiceGivesZeroAndABlankCardEachLoggedOnce) {
    server_.Stop();
    ListenForAmount();
    client.QueueCardAmount(kPlayList);
    ASSERT_TRUE(PumpUntil([&] { return !listener.amounts.empty(); }));
    EXPECT_EQ(listener.amounts.at(0), 0);
    EXPECT_EQ(log_.Count("error getting cards"), 1);
    ListenForCard();
    client.QueueFirstCard(kPlayList);
    ASSERT_TRUE(PumpUntil([&] { return !listener.cards.empty(); }));
    EXPECT_EQ(listener.cards.at(0).name, "");
    // The log is not cleared in between, so this total is the count's line plus the read's.
    EXPECT_EQ(log_.Count("error getting cards"), 2);
    EXPECT_FALSE(LogMentionsSecrets());
}

TEST_F(TrelloFunctionsTest, FramesKeepComingWhileAReplyIsOutstanding) {
    server_.SetPlan({.body = CardsJson({"late"}), .delay = std::chrono::milliseconds(500)});
    ListenForCard();
    client.QueueFirstCard(kPlayList);
    ASSERT_TRUE(PumpUntil([&] { return !server_.requests().empty(); }));
    // Taken once the server has the request, so the difference covers only frames run while the
    // reply was held back for 500 ms.
    const auto framesBefore = engine::Time().frameCount();
    PumpUntil([&] { return !listener.cards.empty(); });
    EXPECT_GT(engine::Time().frameCount() - framesBefore, 20u);
    ASSERT_EQ(listener.cards.size(), 1u);
    EXPECT_EQ(listener.cards.at(0).name, "late");
}

TEST_F(TrelloFunctionsTest, ReplyIsNeverHandledOnceTheClientIsGone) {
    server_.SetPlan({.body = CardsJson({"a"}), .delay = std::chrono::milliseconds(100)});
    ListenForCard();
    client.QueueFirstCard(kPlayList);
    ASSERT_TRUE(PumpUntil([&] { return !server_.requests().empty(); }));
    engine::Destroy(client.gameObject());
    // Runs well past the 100 ms delay, so the reply has had time to come in.
    PumpUntil([] { return false; }, std::chrono::milliseconds(300));
    EXPECT_TRUE(listener.cards.empty());
    // The handler belongs to the listener, which is still alive, so destroying the client leaves
    // it subscribed.
    EXPECT_EQ(TrelloFunctions::CardUpdated.size(), 1u);
}

TEST_F(TrelloFunctionsTest, MalformedIdentifiersNeverReachAnAddress) {
    ListenForCard();
    client.QueueFirstCard("../../1/cards?x=");
    client.ArchiveCard("abc/../../");
    client.PostCard("123", "", "not a list");
    // The read still delivers a blank card although no request goes out, so a waiting listener is
    // not left hanging.
    ASSERT_TRUE(PumpUntil([&] { return !listener.cards.empty(); }));
    PumpUntil([] { return false; }, std::chrono::milliseconds(50));
    EXPECT_TRUE(server_.requests().empty());
    EXPECT_EQ(listener.cards.at(0).name, "");
    // Only the read logs this text; the refused archive and post do not add to it.
    EXPECT_EQ(log_.Count("error getting cards"), 1);
    EXPECT_FALSE(LogMentionsSecrets());
}

}  // namespace
}  // namespace glissade::testing
