#include <zlib.h>

#include "card_service_fixture.h"

namespace glissade::cards::testing {
namespace {

std::string Gunzip(const std::string& compressed) {
    z_stream stream{};
    inflateInit2(&stream, 15 + 16);
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(compressed.data()));
    stream.avail_in = static_cast<uInt>(compressed.size());
    std::string out;
    char buffer[64 * 1024];
    int result = Z_OK;
    while (result == Z_OK) {
        stream.next_out = reinterpret_cast<Bytef*>(buffer);
        stream.avail_out = sizeof buffer;
        result = inflate(&stream, Z_NO_FLUSH);
        out.append(buffer, sizeof buffer - stream.avail_out);
    }
    inflateEnd(&stream);
    EXPECT_EQ(result, Z_STREAM_END);
    return out;
}

class ListReadsTest : public CardServiceTest {
protected:
    ListReadsTest() {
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
        EXPECT_LT(packed->body.size(), plain->body.size() / 4);
        EXPECT_EQ(Gunzip(packed->body), plain->body) << accepted;
    }
    for (const char* refused : {"", "br", "gzip;q=0", "*;q=0"}) {
        EXPECT_EQ(Read({{"Accept-Encoding", refused}})->body, plain->body) << refused;
    }
}

TEST_P(ListReadsTest, AConditionalReadOfAnUnchangedListAnswers304) {
    for (const char* encoding : {"identity", "gzip"}) {
        const auto first = Read({{"Accept-Encoding", encoding}});
        const std::string tag = first->get_header_value("ETag");
        ASSERT_FALSE(tag.empty());
        EXPECT_NE(first->get_header_value("Cache-Control").find("max-age="), std::string::npos);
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
    const auto afterPost = Read({{"If-None-Match", tag}});
    ASSERT_EQ(afterPost->status, 200);
    EXPECT_NE(afterPost->body.find("fresh"), std::string::npos);
    EXPECT_NE(afterPost->get_header_value("ETag"), tag);

    const auto id = store.OpenCards(lists.play).at(0).id;
    ASSERT_EQ(
        http->Put(WithCredentials("/1/cards/" + id + "?closed=true"), "", "text/plain")->status,
        200);
    const auto afterArchive = Read({{"If-None-Match", afterPost->get_header_value("ETag")}});
    ASSERT_EQ(afterArchive->status, 200);
    EXPECT_EQ(afterArchive->body.find("fresh"), std::string::npos);
}

// Another process writing the same store, as glissade-cards promote or another instance does.
TEST_P(ListReadsTest, ChangesThroughAnotherConnectionAreSeen) {
    const std::string before = Read({})->body;
    testStore.OpenAnother()->Create({lists.play, LevelCode(9), "elsewhere", true, {}});
    EXPECT_TRUE(SeenWithin([&] { return Read({})->body.find("elsewhere") != std::string::npos; }));
}

// Writes far quicker than the pause between two looks at the stored data: each must still
// change the version at once, or the next read would be answered from the reply before it.
TEST_P(ListReadsTest, EveryWriteThroughTheStoreChangesItsVersionAtOnce) {
    const auto id = store.OpenCards(lists.play).at(0).id;
    for (int i = 0; i < 20; ++i) {
        const long long before = store.DataVersion();
        store.SetClosed(id, i % 2 == 0);
        EXPECT_NE(store.DataVersion(), before) << "write " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(Stores, ListReadsTest,
                         ::testing::Values(StoreKind::sqlite, StoreKind::postgres), StoreName);

}  // namespace
}  // namespace glissade::cards::testing
