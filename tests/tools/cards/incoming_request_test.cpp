#include "card_service/incoming_request.h"

#include <gtest/gtest.h>

#include <string>

namespace glissade::cards {
namespace {

// The connection pool asks after every read whether a body is coming, head whole or not.
TEST(IncomingRequest, ABodyIsAnnouncedOnlyOnceTheHeadIsWhole) {
    IncomingRequest reading(16 * 1024, 64 * 1024);
    std::string received = "POST /1/cards HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Le";
    EXPECT_EQ(reading.Feed(received), RequestProgress::partial);
    EXPECT_FALSE(reading.announcesBody());
    received += "ngth: 5\r\n\r\n";
    EXPECT_EQ(reading.Feed(received), RequestProgress::headReady);
    EXPECT_TRUE(reading.announcesBody());
    received += "a=b&c";
    EXPECT_EQ(reading.Feed(received), RequestProgress::whole);
    EXPECT_EQ(reading.Take().body(), "a=b&c");
}

}  // namespace
}  // namespace glissade::cards
