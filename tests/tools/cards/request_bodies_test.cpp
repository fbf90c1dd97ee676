// Request bodies cost bounded memory: compressed ones are inflated only within the body limit
// and only where a route reads them, and bodies held at once are bounded per address and in
// all.
#include <sys/resource.h>
#include <zlib.h>

#include <vector>

#include "card_service_fixture.h"
#include "raw_connection.h"

namespace glissade::cards::testing {
namespace {

std::string Gzip(const std::string& bytes) {
    z_stream stream{};
    deflateInit2(&stream, Z_BEST_SPEED, Z_DEFLATED, 15 + 16, 9, Z_DEFAULT_STRATEGY);
    std::string out(deflateBound(&stream, bytes.size()), '\0');
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data()));
    stream.avail_in = static_cast<uInt>(bytes.size());
    stream.next_out = reinterpret_cast<Bytef*>(out.data());
    stream.avail_out = static_cast<uInt>(out.size());
    deflate(&stream, Z_FINISH);
    out.resize(stream.total_out);
    deflateEnd(&stream);
    return out;
}

// 256 MiB of zeros in about 250 KiB.
const std::string& Bomb() {
    static const std::string bomb = Gzip(std::string(256u << 20, '\0'));
    return bomb;
}

long PeakMemoryKiB() {
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

class CompressedBodiesTest : public CardServiceTest {
protected:
    std::string CardForm(const std::string& name) const {
        return "idList=" + lists.upload + "&name=" + name + "&desc=u,&pos=top";
    }
    std::string Send(const std::string& method, const std::string& path, const std::string& coding,
                     const std::string& body) {
        RawConnection connection(port);
        connection.Send(method + " " + path +
                        " HTTP/1.1\r\nHost: x\r\nConnection: close\r\nContent-Encoding: " + coding +
                        "\r\nContent-Type: application/x-www-form-urlencoded\r\nContent-Length: " +
                        std::to_string(body.size()) + "\r\n\r\n" + body);
        return connection.ReceiveFor(5000).substr(0, 12);
    }
};

TEST_P(CompressedBodiesTest, AreInflatedWithinTheLimitAndOnlyWhereRead) {
    const auto card = store.Create({lists.play, LevelCode(1), "", true, {}});
    const std::string update = "/1/cards/" + card.id + "?closed=true";
    struct Case {
        std::string method;
        std::string path;
        std::string coding;
        std::string body;
        std::string status;
    };
    // A card may carry its credentials in its form, as a PUT may, so a card without them in
    // its address is inflated, within the limit, to look for them there.
    const std::vector<Case> cases{
        {"POST", "/1/cards/", "gzip", Bomb(), "HTTP/1.1 413"},
        {"POST", WithCredentials("/1/cards/"), "gzip", Bomb(), "HTTP/1.1 413"},
        {"PUT", update, "gzip", Bomb(), "HTTP/1.1 413"},
        {"PUT", WithCredentials(update), "gzip", Bomb(), "HTTP/1.1 413"},
        {"POST", "/1/nothing-here", "gzip", Bomb(), "HTTP/1.1 404"},
        {"DELETE", "/1/upload-passes/0123", "gzip", Bomb(), "HTTP/1.1 404"},
        {"POST", WithCredentials("/1/cards/"), "br", Gzip(CardForm(LevelCode(2))), "HTTP/1.1 415"},
        {"POST", WithCredentials("/1/cards/"), "gzip", "not gzip at all", "HTTP/1.1 400"},
        {"POST", WithCredentials("/1/cards/"), "gzip", Gzip(CardForm(LevelCode(3))),
         "HTTP/1.1 200"},
    };
    const long before = PeakMemoryKiB();
    for (const auto& sent : cases) {
        EXPECT_EQ(Send(sent.method, sent.path, sent.coding, sent.body), sent.status)
            << sent.method << " " << sent.path << " " << sent.coding;
    }
    EXPECT_LT(PeakMemoryKiB() - before, 64 * 1024) << "KiB more at the peak";
    const auto cards = store.OpenCards(lists.upload);
    ASSERT_EQ(cards.size(), 1u) << "only the readable form made a card";
    EXPECT_EQ(cards.front().name, LevelCode(3));
    EXPECT_FALSE(store.Card(card.id)->closed);
}

INSTANTIATE_TEST_SUITE_P(Stores, CompressedBodiesTest,
                         ::testing::Values(StoreKind::sqlite, StoreKind::postgres), StoreName);

class HeldBodiesTest : public CardServiceTestBase {
protected:
    void SetUp() override {
        CardServiceTestBase::SetUp();
        CardServiceOptions options;
        options.connections.bodiesPerAddress = 3u << 20;
        options.connections.bodiesInAll = 5u << 20;
        Restart(options);
    }
    // Starts a card form of `size` bytes and sends all but its last 16, as a stalled client.
    std::unique_ptr<RawConnection> Stall(const char* from, std::size_t size) {
        auto connection = std::make_unique<RawConnection>(port, from);
        connection->Send("POST " + WithCredentials("/1/cards/") +
                         " HTTP/1.1\r\nHost: x\r\nContent-Type: application/x-www-form-urlencoded"
                         "\r\nContent-Length: " +
                         std::to_string(size) + "\r\n\r\n" + std::string(size - 16, 'a'));
        return connection;
    }
};

TEST_F(HeldBodiesTest, StalledBodiesAreBoundedPerAddressAndInAll) {
    struct Case {
        const char* from;
        bool held;
    };
    // 1 MiB each: three fit one address, five fit in all.
    const Case cases[] = {{"127.0.0.1", true},  {"127.0.0.1", true}, {"127.0.0.1", true},
                          {"127.0.0.1", false}, {"127.0.0.2", true}, {"127.0.0.3", true},
                          {"127.0.0.4", false}};
    std::vector<std::unique_ptr<RawConnection>> stalled;
    for (const auto& sent : cases) {
        stalled.push_back(Stall(sent.from, 1u << 20));
        const std::string reply = stalled.back()->ReceiveFor(300);
        if (sent.held) {
            EXPECT_EQ(reply, "") << sent.from << " #" << stalled.size();
        } else {
            EXPECT_TRUE(reply.starts_with("HTTP/1.1 503")) << sent.from << " #" << stalled.size();
        }
    }
    stalled.front().reset();
    // A closed connection gives its room back once the service has seen it close, which a
    // loaded machine may take a moment to show.
    bool heldAgain = false;
    for (int attempt = 0; attempt < 20 && !heldAgain; ++attempt)
        heldAgain = Stall("127.0.0.1", 1u << 20)->ReceiveFor(300).empty();
    EXPECT_TRUE(heldAgain);
    const auto reply = http->Get(ListPath(lists.play));
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->status, 200) << "reads go on while the bodies are held";
}

using ChunkedBodyTest = CardServiceTestBase;

TEST_F(ChunkedBodyTest, PastTheLimitIsRefusedAsTooLarge) {
    RawConnection connection(port);
    const std::string chunk(1u << 20, 'a');
    std::string sent = "POST " + WithCredentials("/1/cards/") +
                       " HTTP/1.1\r\nHost: x\r\nTransfer-Encoding: chunked\r\n\r\n";
    for (int i = 0; i < 6; ++i)
        sent += "100000\r\n" + chunk + "\r\n";
    connection.Send(sent + "0\r\n\r\n");
    const auto reply = connection.ReceiveUntilClosed();
    ASSERT_TRUE(reply);
    EXPECT_TRUE(reply->starts_with("HTTP/1.1 413")) << reply->substr(0, 100);
}

}  // namespace
}  // namespace glissade::cards::testing
