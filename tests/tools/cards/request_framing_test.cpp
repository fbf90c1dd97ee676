// Requests framed strictly: whatever a body hides is never run as a request of its own, which
// a proxy or cache in front would otherwise be fooled by.
#include <sstream>

#include "card_service_fixture.h"
#include "raw_connection.h"

namespace glissade::cards::testing {
namespace {

struct FramingCase {
    const char* name;
    // Wraps the hidden request into what is sent.
    std::string (*wrap)(const std::string& list, const std::string& hidden);
    int status;
    // Replies to what is sent with a plain read after it: 2 when the connection stays open.
    int replies;
};

std::string Hex(std::size_t value) {
    std::ostringstream text;
    text << std::hex << value;
    return text.str();
}

std::string Length(const std::string& body) {
    return "Content-Length: " + std::to_string(body.size()) + "\r\n";
}

const FramingCase kFramingCases[] = {
    {"a read with a body",
     [](const std::string& list, const std::string& hidden) {
         return "GET /1/lists/" + list + "/cards HTTP/1.1\r\nHost: x\r\n" + Length(hidden) +
                "\r\n" + hidden;
     },
     400, 1},
    {"a refused write's body",
     [](const std::string&, const std::string& hidden) {
         return "POST /1/cards/ HTTP/1.1\r\nHost: x\r\nContent-Type: text/plain\r\n" +
                Length(hidden) + "\r\n" + hidden;
     },
     401, 2},
    {"a refused write's chunked body",
     [](const std::string&, const std::string& hidden) {
         return "POST /1/cards/ HTTP/1.1\r\nHost: x\r\nTransfer-Encoding: chunked\r\n\r\n" +
                Hex(hidden.size()) + "\r\n" + hidden + "\r\n0\r\n\r\n";
     },
     401, 2},
    {"a length beside chunked",
     [](const std::string&, const std::string& hidden) {
         return "POST /1/cards/ HTTP/1.1\r\nHost: x\r\nContent-Length: 5\r\n"
                "Transfer-Encoding: chunked\r\n\r\n0\r\n\r\n" +
                hidden;
     },
     400, 1},
    {"two lengths",
     [](const std::string&, const std::string& hidden) {
         return "POST /1/cards/ HTTP/1.1\r\nHost: x\r\nContent-Length: 0\r\n" + Length(hidden) +
                "\r\n" + hidden;
     },
     400, 1},
    {"a coding that does not end in chunked",
     [](const std::string&, const std::string& hidden) {
         return "POST /1/cards/ HTTP/1.1\r\nHost: x\r\nTransfer-Encoding: chunked, "
                "identity\r\n\r\n" +
                hidden;
     },
     400, 1},
    {"the lines after a bad request line",
     [](const std::string& list, const std::string& hidden) {
         return "GET /1/lists/" + list + "/cards HTTP/1.1 now\r\nHost: x\r\n\r\n" + hidden;
     },
     400, 1},
};

class RequestFramingTest : public CardServiceTest {
protected:
    // A write that would leave a card behind if it ran.
    std::string HiddenWrite(const std::string& name) const {
        const std::string form = "idList=" + lists.upload + "&name=" + name + "&desc=u,&pos=top";
        return "POST " + WithCredentials("/1/cards/") +
               " HTTP/1.1\r\nHost: x\r\nContent-Type: application/x-www-form-urlencoded\r\n" +
               Length(form) + "\r\n" + form;
    }
    std::string PlainRead() const {
        return "GET " + ListPath(lists.play) + " HTTP/1.1\r\nHost: x\r\n\r\n";
    }
};

TEST_P(RequestFramingTest, NoRequestHiddenInABodyOrAfterBadFramingRuns) {
    int variant = 0;
    for (const auto& framing : kFramingCases) {
        const std::string name = LevelCode(variant++);
        RawConnection connection(port);
        connection.Send(framing.wrap(lists.play, HiddenWrite(name)) + PlainRead());
        const std::string received = connection.ReceiveFor(1000);
        const std::string start = received.substr(0, 200);
        EXPECT_TRUE(received.starts_with("HTTP/1.1 " + std::to_string(framing.status)))
            << framing.name << "\n"
            << start;
        EXPECT_EQ(CountReplies(received), framing.replies) << framing.name << "\n" << start;
    }
    EXPECT_TRUE(store.OpenCards(lists.upload).empty());
}

TEST_P(RequestFramingTest, KeepAliveConnectionsServeRequestAfterRequest) {
    RawConnection connection(port);
    std::string requests;
    for (int i = 0; i < 150; ++i)
        requests += PlainRead();
    connection.Send(requests);
    std::string received;
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (CountReplies(received) < 150 && std::chrono::steady_clock::now() < end)
        received += connection.ReceiveFor(100);
    EXPECT_EQ(CountReplies(received), 150);
    EXPECT_EQ(received.find("Connection: close"), std::string::npos);
    EXPECT_TRUE(connection.StillOpen());
}

INSTANTIATE_TEST_SUITE_P(Stores, RequestFramingTest,
                         ::testing::Values(StoreKind::sqlite, StoreKind::postgres), StoreName);

}  // namespace
}  // namespace glissade::cards::testing
