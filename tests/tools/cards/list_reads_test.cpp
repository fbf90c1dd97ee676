/*
 * Reads one long list over HTTP in each way a client may ask for it (compressed, conditional, in
 * pages, with chosen fields) and checks the replies against the store's content and against each
 * other. The fixture fills the list directly through the store, and the tests then change it
 * through the service, the same store or a second connection, to see that no reply outlives the
 * data it was made from. Tags link the steps: one taken from a reply is sent back to learn whether
 * the service sees a change. The ListReadsTest cases run once per kind of store.
 */
#include <zlib.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <set>

#include "card_service_fixture.h"

namespace glissade::cards::testing {
namespace {

std::string Gunzip(const std::string& compressed) {
    z_stream stream{};
    // 15 is the largest window, and adding 16 makes zlib accept the gzip format only, so a zlib or
    // raw deflate body fails here.
    inflateInit2(&stream, 15 + 16);
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(compressed.data()));
    stream.avail_in = static_cast<uInt>(compressed.size());
    std::string out;
    char buffer[64 * 1024];
    int result = Z_OK;
    // Each round empties up to 64 KiB into the result. A complete stream ends the loop with
    // Z_STREAM_END; a truncated or empty one ends it with Z_BUF_ERROR, as no progress is possible,
    // and the check below then fails.
    while (result == Z_OK) {
        stream.next_out = reinterpret_cast<Bytef*>(buffer);
        stream.avail_out = sizeof buffer;
        result = inflate(&stream, Z_NO_FLUSH);
        // avail_out is the part of the buffer left unused, so the difference is what this round
        // wrote.
        out.append(buffer, sizeof buffer - stream.avail_out);
    }
    inflateEnd(&stream);
    EXPECT_EQ(result, Z_STREAM_END);
    return out;
}

class ListReadsTest : public CardServiceTest {
protected:
    ListReadsTest() {
        // The client would otherwise unpack replies itself, and the tests could not see what was
        // sent.
        http->set_decompress(false);
        // A list long enough that its reply goes out in many pieces.
        for (int i = 0; i < 300; ++i)
            store.Create({lists.play, LevelCode(i % 204), "u,d,l,r,", true, {}});
    }
    httplib::Result Read(const httplib::Headers& headers) {
        return http->Get(ListPath(lists.play), headers);
    }
};

TEST_P(ListReadsTest, ACompressedReadDecompressesToTheSameText) {
    const auto plain = Read({{"Accept-Encoding", "identity"}});
    ASSERT_EQ(plain->status, 200);
    EXPECT_FALSE(plain->has_header("Content-Encoding"));
    for (const char* accepted : {"gzip", "deflate, gzip;q=0.8", "*"}) {
        const auto packed = Read({{"Accept-Encoding", accepted}});
        ASSERT_EQ(packed->status, 200);
        EXPECT_EQ(packed->get_header_value("Content-Encoding"), "gzip") << accepted;
        // Shows that the body really shrank: the cards are much alike, so a quarter is easily
        // reached.
        EXPECT_LT(packed->body.size(), plain->body.size() / 4);
        EXPECT_EQ(Gunzip(packed->body), plain->body) << accepted;
    }
    // An empty header, an unsupported coding and a weight of zero, by name or by wildcard, all
    // have to give the plain text.
    for (const char* refused : {"", "br", "gzip;q=0", "*;q=0"}) {
        EXPECT_EQ(Read({{"Accept-Encoding", refused}})->body, plain->body) << refused;
    }
}

TEST_P(ListReadsTest, AConditionalReadOfAnUnchangedListAnswers304) {
    // The tag is sent back with the encoding it was received under, so each form is checked
    // against its own tag.
    for (const char* encoding : {"identity", "gzip"}) {
        const auto first = Read({{"Accept-Encoding", encoding}});
        const std::string tag = first->get_header_value("ETag");
        ASSERT_FALSE(tag.empty());
        EXPECT_NE(first->get_header_value("Cache-Control").find("max-age="), std::string::npos);
        // If-None-Match compares weakly, so the W/ form matches too; a list matches if one entry
        // does, and * matches whatever is there.
        for (const std::string& asked : {tag, "W/" + tag, "\"other\", " + tag, std::string("*")}) {
            const auto again = Read({{"Accept-Encoding", encoding}, {"If-None-Match", asked}});
            EXPECT_EQ(again->status, 304) << asked;
            EXPECT_TRUE(again->body.empty());
            EXPECT_EQ(again->get_header_value("ETag"), tag);
        }
        EXPECT_EQ(Read({{"If-None-Match", "\"other\""}})->status, 200);
    }
}

TEST_P(ListReadsTest, WritesChangeTheReplyAtOnce) {
    const std::string tag = Read({})->get_header_value("ETag");
    const auto posted = http->Post(
        WithCredentials("/1/cards/"),
        httplib::Params{
            {"name", LevelCode(7)}, {"desc", "fresh"}, {"pos", "top"}, {"idList", lists.play}});
    ASSERT_EQ(posted->status, 200);
    // Sent with the tag from before the post: a 304 here would mean that the write went unnoticed.
    const auto afterPost = Read({{"If-None-Match", tag}});
    ASSERT_EQ(afterPost->status, 200);
    EXPECT_NE(afterPost->body.find("fresh"), std::string::npos);
    EXPECT_NE(afterPost->get_header_value("ETag"), tag);

    // The card was posted at the top, so it is the first open one.
    const auto id = store.OpenCards(lists.play).at(0).id;
    ASSERT_EQ(
        http->Put(WithCredentials("/1/cards/" + id + "?closed=true"), "", "text/plain")->status,
        200);
    // Uses the newer tag, since the first one would differ even if the archiving had been missed.
    const auto afterArchive = Read({{"If-None-Match", afterPost->get_header_value("ETag")}});
    ASSERT_EQ(afterArchive->status, 200);
    EXPECT_EQ(afterArchive->body.find("fresh"), std::string::npos);
}

// Another process writing the same store, as glissade-cards promote or another instance does.
TEST_P(ListReadsTest, ChangesThroughAnotherConnectionAreSeen) {
    const std::string before = Read({})->body;
    testStore.OpenAnother()->Create({lists.play, LevelCode(9), "elsewhere", true, {}});
    // The service learns of a foreign write only when it next looks at the stored data, hence the
    // repeated reads.
    EXPECT_TRUE(SeenWithin([&] { return Read({})->body.find("elsewhere") != std::string::npos; }));
}

// Writes far quicker than the pause between two looks at the stored data: each must still
// change the version at once, or the next read would be answered from the reply before it.
TEST_P(ListReadsTest, EveryWriteThroughTheStoreChangesItsVersionAtOnce) {
    const auto id = store.OpenCards(lists.play).at(0).id;
    for (int i = 0; i < 20; ++i) {
        const long long before = store.DataVersion();
        // Even rounds close the card and odd ones open it again. It starts open, so every round is
        // a real change and none repeats the state before it.
        store.SetClosed(id, i % 2 == 0);
        EXPECT_NE(store.DataVersion(), before) << "write " << i;
    }
}

using nlohmann::json;

std::vector<std::string> Ids(const json& cards) {
    std::vector<std::string> ids;
    for (const auto& card : cards)
        ids.push_back(card["id"]);
    return ids;
}

// Backwards from the newest with `before`, forwards from the start with `since`: every open
// card once, each page newest first.
TEST_P(ListReadsTest, PagesWalkTheListByCreationMeetingEachCardOnce) {
    std::vector<std::string> expected;
    for (const auto& card : store.OpenCards(lists.play))
        expected.push_back(card.id);
    // The store returns cards in list order while pages go by identifier, so both sides are sorted
    // before they are compared.
    std::ranges::sort(expected);
    for (const bool forward : {false, true}) {
        std::vector<std::string> seen;
        // Twenty-four zeros sort before every identifier made from a later second. Going
        // backwards, no cursor at all means the newest page.
        std::string cursor = forward ? std::string(24, '0') : "";
        // The 300 cards added take five pages of 64, and an empty page then ends the walk. The
        // bound stops a cursor that makes no progress.
        for (int pages = 0; pages < 20; ++pages) {
            const std::string query =
                "?limit=64" + (cursor.empty() ? "" : (forward ? "&since=" : "&before=") + cursor);
            const auto reply = http->Get(ListPath(lists.play) + query);
            ASSERT_EQ(reply->status, 200) << query;
            const auto ids = Ids(json::parse(reply->body));
            ASSERT_LE(ids.size(), 64u);
            EXPECT_TRUE(std::ranges::is_sorted(ids, std::greater<>())) << query;
            if (ids.empty()) break;
            seen.insert(seen.end(), ids.begin(), ids.end());
            // Pages are newest first in both directions, so the next step forward starts from the
            // front of the page and the next step back from its end.
            cursor = forward ? ids.front() : ids.back();
        }
        std::ranges::sort(seen);
        // Comparing the full lists catches a card met twice as well as one left out.
        EXPECT_EQ(seen, expected) << (forward ? "since" : "before");
    }
}

TEST_P(ListReadsTest, APageShowsTheFieldsAskedForAndHasATagOfItsOwn) {
    const auto page = http->Get(ListPath(lists.play) + "?limit=3&fields=name");
    ASSERT_EQ(page->status, 200);
    const auto cards = json::parse(page->body);
    ASSERT_EQ(cards.size(), 3u);
    for (const auto& card : cards) {
        // The identifier comes along unasked: fields=name gives two members, and name,desc below
        // gives three.
        EXPECT_EQ(card.size(), 2u) << card;
        EXPECT_TRUE(card.contains("id") && card.contains("name")) << card;
    }
    const auto whole = json::parse(http->Get(ListPath(lists.play) + "?fields=name,desc")->body);
    EXPECT_EQ(whole.size(), store.OpenCards(lists.play).size());
    EXPECT_EQ(whole[0].size(), 3u);

    const std::string tag = page->get_header_value("ETag");
    // The limit alone makes it another reply, so the two must not share a tag.
    EXPECT_NE(tag,
              http->Get(ListPath(lists.play) + "?limit=4&fields=name")->get_header_value("ETag"));
    EXPECT_EQ(
        http->Get(ListPath(lists.play) + "?limit=3&fields=name", {{"If-None-Match", tag}})->status,
        304);
    // Archiving a card shown on the page has to make the page's old tag invalid.
    store.SetClosed(cards[0]["id"], true);
    EXPECT_TRUE(SeenWithin([&] {
        return http->Get(ListPath(lists.play) + "?limit=3&fields=name", {{"If-None-Match", tag}})
                   ->status == 200;
    }));
}

TEST_P(ListReadsTest, PagingParametersOutsideTheirRangeAreRefused) {
    const std::string id(24, 'a');
    struct Case {
        std::string query;
        int status;
    };
    // Both ends of the limit's range are tried with their neighbours outside it. Cursors are 24
    // hex digits in either case, so F passes while g or a 25th digit does not. Equal cursors are
    // accepted although no card can lie between them.
    const Case cases[] = {
        {"limit=1", 200},
        {"limit=1000", 200},
        {"before=" + std::string(24, 'F'), 200},
        {"since=" + id + "&before=" + id, 200},
        {"fields=all", 200},
        {"limit=0", 400},
        {"limit=1001", 400},
        {"limit=-1", 400},
        {"limit=5x", 400},
        {"limit=", 400},
        {"before=xyz", 400},
        {"before=" + std::string(24, 'g'), 400},
        {"since=" + id + "0", 400},
        {"fields=bogus", 400},
        {"fields=name,bogus", 400},
        {"fields=", 400},
    };
    for (const auto& [query, status] : cases) {
        const auto reply = http->Get(ListPath(lists.play) + "?" + query);
        EXPECT_EQ(reply->status, status) << query;
        if (status == 400) {
            EXPECT_NE(reply->body.find("invalid value for"), std::string::npos) << query;
        }
    }
}

// Identifiers sort by the second they were made, as the hosted peer's do, so a cursor taken
// from either means the same on both.
TEST(CardIds, SortByTheSecondTheyWereMade) {
    // The second pair crosses a digit boundary: without zero padding, "fffffff" would sort after
    // "10000000".
    const std::pair<std::int64_t, std::int64_t> pairs[] = {
        {0, 1}, {0x0fffffff, 0x10000000}, {1700000000, 1700000001}, {1700000000, 1800000000}};
    for (const auto& [earlier, later] : pairs) {
        const std::string first = NewCardId(earlier);
        EXPECT_EQ(first.size(), 24u);
        EXPECT_LT(first, NewCardId(later)) << earlier << " " << later;
    }
    // The first eight digits are the seconds in lower-case hex, so whatever follows them cannot
    // upset the order of two different seconds.
    EXPECT_EQ(NewCardId(0x5e0be100).substr(0, 8), "5e0be100");
}

INSTANTIATE_TEST_SUITE_P(Stores, ListReadsTest,
                         ::testing::Values(StoreKind::sqlite, StoreKind::postgres), StoreName);

}  // namespace
}  // namespace glissade::cards::testing
