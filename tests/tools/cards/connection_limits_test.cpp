/*
 * Drives the running card service through raw sockets that stay silent, send half a request or
 * never read, and checks that the limits set for each test close them or keep them from blocking
 * an ordinary reader. Each test first restarts the service with its own limits, then opens the
 * awkward connections, and only then reads a list through the fixture's HTTP client. Timing is
 * part of the checks, so each limit is either far shorter or far longer than the test itself.
 */
#include <sys/resource.h>

#include <thread>
#include <vector>

#include "card_service_fixture.h"
#include "raw_connection.h"

namespace glissade::cards::testing {
namespace {

class ConnectionLimitsTest : public CardServiceTestBase {
protected:
    void Serve(const ConnectionLimits& limits) {
        CardServiceOptions options;
        options.connections = limits;
        Restart(options);
    }
};

TEST_F(ConnectionLimitsTest, IdleAndSlowConnectionsAreClosed) {
    ConnectionLimits limits;
    limits.idle = std::chrono::milliseconds(200);
    limits.request = std::chrono::milliseconds(300);
    Serve(limits);
    RawConnection idle(port);
    RawConnection slow(port);
    // No line end follows, so the head never becomes whole and the 300 ms request limit has to
    // answer with 408. The silent connection has begun no request and is closed without a byte.
    slow.Send("GET /1/lists/");
    RawConnection answered(port);
    answered.Send("GET " + ListPath(lists.play) + " HTTP/1.1\r\nHost: x\r\n\r\n");

    EXPECT_EQ(idle.ReceiveUntilClosed(), "");
    const auto slowEnd = slow.ReceiveUntilClosed();
    ASSERT_TRUE(slowEnd);
    EXPECT_TRUE(slowEnd->starts_with("HTTP/1.1 408")) << *slowEnd;
    const auto answeredEnd = answered.ReceiveUntilClosed();
    ASSERT_TRUE(answeredEnd) << "kept open past the idle limit";
    EXPECT_TRUE(answeredEnd->starts_with("HTTP/1.1 200")) << *answeredEnd;
}

TEST_F(ConnectionLimitsTest, AThousandSlowConnectionsDoNotStopAReader) {
    rlimit files{};
    ::getrlimit(RLIMIT_NOFILE, &files);
    files.rlim_cur = files.rlim_max;
    ::setrlimit(RLIMIT_NOFILE, &files);
    // Both ends of a connection are open in this process: 1000 connections take 2000 descriptors,
    // which leaves 200 for all else.
    ASSERT_GE(files.rlim_cur, 2200u) << "the test needs two descriptors per connection";

    ConnectionLimits limits;
    // Were a worker tied up by each unfinished request, two of the thousand would already shut the
    // reader out.
    limits.workers = 2;
    limits.perAddress = 2000;
    limits.total = 2000;
    // Far longer than the test: only the way requests are waited on can let the reader in.
    limits.idle = std::chrono::minutes(5);
    limits.request = std::chrono::minutes(5);
    Serve(limits);
    std::vector<std::unique_ptr<RawConnection>> slow;
    for (int i = 0; i < 1000; ++i) {
        slow.push_back(std::make_unique<RawConnection>(port));
        ASSERT_TRUE(slow.back()->connected()) << i;
        // The empty line that ends a head is left out, so every one of these requests stays
        // unfinished.
        slow.back()->Send("GET /1/lists/" + lists.play + "/cards/ HTTP/1.1\r\nHost: x\r\n");
    }

    http->set_connection_timeout(5);
    http->set_read_timeout(5);
    const auto reply = http->Get(ListPath(lists.play));
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->status, 200);
    // The bounds of 2000 lie above the 1000 held, so the reader must get in without any of them
    // being closed.
    EXPECT_TRUE(slow.front()->StillOpen());
    EXPECT_TRUE(slow.back()->StillOpen());
}

TEST_F(ConnectionLimitsTest, AClientThatDoesNotReadItsRepliesDoesNotHoldUpOthers) {
    ConnectionLimits limits;
    limits.workers = 2;
    // Far longer than the test: the worker writing to the stuck client stays stuck.
    limits.request = std::chrono::minutes(5);
    Serve(limits);
    for (int i = 0; i < 1000; ++i)
        store.Create({lists.play, LevelCode(i % 204), "u,d,l,r,", true, {}});
    // Replies to these fill every buffer between the service and the client many times over.
    std::string requests;
    // The descriptions alone come to 300 replies x 1000 cards x 8 bytes, about 2.4 MB.
    for (int i = 0; i < 300; ++i)
        requests += "GET /1/lists/" + lists.play + "/cards/ HTTP/1.1\r\nHost: x\r\n\r\n";
    RawConnection stuck(port);
    stuck.Send(requests);
    // Gives the service time to start answering and get stuck before the reader asks.
    std::this_thread::sleep_for(std::chrono::milliseconds(200));

    http->set_read_timeout(5);
    for (int i = 0; i < 3; ++i) {
        const auto reply = http->Get(ListPath(lists.play));
        ASSERT_TRUE(reply) << i;
        EXPECT_EQ(reply->status, 200);
    }
}

TEST_F(ConnectionLimitsTest, AnAddressAtItsBoundGivesWayToItsNewestConnection) {
    ConnectionLimits limits;
    limits.perAddress = 4;
    Serve(limits);
    std::vector<std::unique_ptr<RawConnection>> held;
    held.reserve(4);
    for (int i = 0; i < 4; ++i)
        held.push_back(std::make_unique<RawConnection>(port));
    // Connections are accepted in the order they were made: the reader's comes last.
    const auto reply = http->Get(ListPath(lists.play));
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->status, 200);
    EXPECT_EQ(held.front()->ReceiveUntilClosed(), "") << "the longest-waiting one made room";
    // Four held connections fill the bound and the reader's is the fifth, so one has to go, and it
    // must not be the newest of the four.
    EXPECT_TRUE(held.back()->StillOpen());
}

}  // namespace
}  // namespace glissade::cards::testing
