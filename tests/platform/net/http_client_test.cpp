/*
 * Runs the HTTP client against a local recording server and checks both directions: what the
 * server received and what the completion was given. A request is sent without blocking, and its
 * completion runs while the client is polled, so each test has to keep polling until the reply
 * arrives or a time limit passes. The transfer returned by Send is the handle to the request, and
 * dropping or cancelling it suppresses the completion. A reply with an error status still counts
 * as delivered, while a broken, oversized or stalled exchange sets transportOk to false.
 */
#include "platform/net/http_client.h"

#include <gtest/gtest.h>

#include <optional>

#include "platform/net/recording_server.h"

namespace {

using engine::HttpClient;
using engine::HttpMethod;
using engine::HttpReply;
using engine::HttpRequest;
using testing_http::RecordingServer;
using testing_http::ReplyPlan;

class HttpClientTest : public ::testing::Test {
protected:
    // Sends and polls, as the game's frames would, until the completion runs (bounded).
    std::optional<HttpReply> Exchange(const HttpRequest& request) {
        std::optional<HttpReply> reply;
        // The transfer must stay in scope while polling, since destroying it would abandon the
        // request. The callback writes to a local variable, which the same scope keeps alive.
        auto transfer = client.Send(request, [&](const HttpReply& r) { reply = r; });
        PollUntil([&] { return reply.has_value(); });
        return reply;
    }

    // The time limit keeps a lost reply from hanging the test run; the caller has to check its own
    // condition afterwards, because running out of time is not reported. The result is the number
    // of polls made.
    int PollUntil(const std::function<bool()>& done,
                  std::chrono::milliseconds limit = std::chrono::seconds(5)) {
        const auto end = std::chrono::steady_clock::now() + limit;
        int polls = 0;
        while (!done() && std::chrono::steady_clock::now() < end) {
            client.Poll();
            ++polls;
            // Gives the server thread time to work instead of spinning on the poll.
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return polls;
    }

    HttpRequest Get(const std::string& path) { return {HttpMethod::get, server.base() + path, {}}; }

    // Declared before the client, so the client is destroyed first and its open transfers end
    // while the server still exists.
    RecordingServer server;
    HttpClient client;
};

TEST_F(HttpClientTest, GetDeliversStatusAndBody) {
    server.SetPlan({.status = 200, .body = R"([{"id":"1"}])"});
    const auto reply = Exchange(Get("/1/lists/abc/cards/?key=k&token=t"));
    ASSERT_TRUE(reply);
    EXPECT_TRUE(reply->transportOk);
    EXPECT_EQ(reply->status, 200);
    EXPECT_EQ(reply->body, R"([{"id":"1"}])");
    const auto sent = server.requests().at(0);
    EXPECT_EQ(sent.method, "GET");
    EXPECT_EQ(sent.target, "/1/lists/abc/cards/?key=k&token=t");
    // The server compresses the reply because the client asks; the body above is unpacked.
    EXPECT_NE(sent.acceptEncoding.find("gzip"), std::string::npos) << sent.acceptEncoding;
}

TEST_F(HttpClientTest, UrlEncodedPostKeepsFieldOrderAndDeclaresItsLength) {
    HttpRequest request{HttpMethod::post, server.base() + "/1/cards/", {}};
    request.form.AddField("name", "a b");
    request.form.AddField("desc", "u,&=é");
    request.form.AddField("pos", "top");
    ASSERT_TRUE(Exchange(request));
    const auto sent = server.requests().at(0);
    EXPECT_EQ(sent.method, "POST");
    EXPECT_EQ(sent.contentType, "application/x-www-form-urlencoded");
    // A space becomes a plus sign, the reserved characters become %2C, %26 and %3D, and the
    // accented letter becomes its two UTF-8 bytes, %C3%A9.
    EXPECT_EQ(sent.body, "name=a+b&desc=u%2C%26%3D%C3%A9&pos=top");
    // The length is declared up front, so the body is not sent in chunks and no Transfer-Encoding
    // header appears.
    EXPECT_EQ(sent.contentLength, std::to_string(sent.body.size()));
    EXPECT_EQ(sent.transferEncoding, "");
}

// Adding a file turns the whole form into multipart. The file sits between two plain fields, so
// the test would notice if files and fields were sent in separate groups.
TEST_F(HttpClientTest, MultipartPostSendsPartsInOrderWithFileNameAndType) {
    HttpRequest request{HttpMethod::post, server.base() + "/1/cards/", {}};
    request.form.AddField("name", "level");
    // The trailing zero byte shows that the content is treated as binary and not cut off like a C
    // string.
    request.form.AddFile("fileSource", {0x89, 'P', 'N', 'G', 0}, "shot.png", "image/png");
    request.form.AddField("idList", "list");
    ASSERT_TRUE(Exchange(request));
    const auto sent = server.requests().at(0);
    EXPECT_TRUE(sent.contentType.starts_with("multipart/form-data; boundary="));
    EXPECT_FALSE(sent.contentLength.empty());
    EXPECT_EQ(sent.transferEncoding, "");
    ASSERT_EQ(sent.parts.size(), 3u);
    EXPECT_EQ(sent.parts[0].name, "name");
    EXPECT_EQ(sent.parts[0].content, "level");
    EXPECT_EQ(sent.parts[0].fileName, "");
    EXPECT_EQ(sent.parts[1].name, "fileSource");
    EXPECT_EQ(sent.parts[1].fileName, "shot.png");
    EXPECT_EQ(sent.parts[1].contentType, "image/png");
    // The explicit length of 5 is needed because building the string from the literal alone would
    // stop at the zero byte.
    EXPECT_EQ(sent.parts[1].content, std::string("\x89PNG\0", 5));
    EXPECT_EQ(sent.parts[2].name, "idList");
}

// With no form fields the request still declares a length of 0, so the server knows that no body
// follows.
TEST_F(HttpClientTest, PutSendsAnEmptyBodyOfDeclaredLength) {
    ASSERT_TRUE(Exchange({HttpMethod::put, server.base() + "/1/cards/c?closed=true", {}}));
    const auto sent = server.requests().at(0);
    EXPECT_EQ(sent.method, "PUT");
    EXPECT_EQ(sent.target, "/1/cards/c?closed=true");
    EXPECT_EQ(sent.contentLength, "0");
    EXPECT_EQ(sent.body, "");
}

TEST_F(HttpClientTest, ErrorStatusIsAReplyNotATransportFailure) {
    server.SetPlan({.status = 500, .body = "down"});
    const auto reply = Exchange(Get("/x"));
    ASSERT_TRUE(reply);
    EXPECT_TRUE(reply->transportOk);
    EXPECT_EQ(reply->status, 500);
    EXPECT_EQ(reply->body, "down");
}

TEST_F(HttpClientTest, BrokenTransfersAreTransportFailures) {
    struct Case {
        const char* what;
        ReplyPlan plan;
    };
    // The first plan promises 1000 bytes and sends 500. The second is complete but one byte longer
    // than the client accepts.
    const Case cases[] = {
        {"truncated body", {.body = std::string(1000, 'x'), .truncate = true}},
        {"reply over the bound", {.body = std::string(HttpClient::kMaxReplyBytes + 1, 'x')}},
    };
    for (const auto& c : cases) {
        server.SetPlan(c.plan);
        const auto reply = Exchange(Get("/x"));
        ASSERT_TRUE(reply) << c.what;
        EXPECT_FALSE(reply->transportOk) << c.what;
        // Bytes that did arrive before the failure are not handed over.
        EXPECT_EQ(reply->body, "") << c.what;
    }
}

TEST_F(HttpClientTest, NoServerIsATransportFailure) {
    const auto reply = Exchange(
        {HttpMethod::get, "http://127.0.0.1:" + std::to_string(testing_http::ClosedPort()), {}});
    ASSERT_TRUE(reply);
    EXPECT_FALSE(reply->transportOk);
}

TEST_F(HttpClientTest, ARequestThatIsNeverAnsweredFailsAfterTheStallLimit) {
    server.SetPlan({.status = 200, .body = "late", .delay = std::chrono::seconds(20)});
    // A separate client with a stall limit of one second, far below the planned delay of 20
    // seconds and the loop's bound of 10. The fixture's PollUntil drives the other client, so this
    // test needs its own loop.
    HttpClient impatient(std::chrono::seconds(1));
    std::optional<HttpReply> reply;
    auto transfer = impatient.Send(Get("/silent"), [&](const HttpReply& r) { reply = r; });
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!reply && std::chrono::steady_clock::now() < end) {
        impatient.Poll();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    ASSERT_TRUE(reply) << "still waiting for a service that never answers";
    EXPECT_FALSE(reply->transportOk);
    // The client gives up after the stall and does not send the request again.
    EXPECT_EQ(server.requests().size(), 1u);
}

TEST_F(HttpClientTest, PollReturnsWhileAReplyIsOutstanding) {
    server.SetPlan({.body = "late", .delay = std::chrono::milliseconds(300)});
    std::optional<HttpReply> reply;
    auto transfer = client.Send(Get("/slow"), [&](const HttpReply& r) { reply = r; });
    // Waits until the server has recorded the request, so the polls below run while the reply is
    // being held back.
    PollUntil([&] { return !server.requests().empty(); });
    // Twenty polls without a pause have to finish within the delay of 300 ms; a poll that waited
    // for the reply would make the next check fail.
    for (int frame = 0; frame < 20; ++frame)
        client.Poll();
    EXPECT_FALSE(reply);
    EXPECT_TRUE(transfer.pending());
    PollUntil([&] { return reply.has_value(); });
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->body, "late");
    EXPECT_FALSE(transfer.pending());
}

// The first transfer is discarded at once, which abandons it just as Cancel does with the second.
// The third is sent last under the same delay, so its reply marks a time by which the other two
// could have completed.
TEST_F(HttpClientTest, DroppedOrCancelledTransfersNeverComplete) {
    server.SetPlan({.delay = std::chrono::milliseconds(100)});
    int completions = 0;
    (void)client.Send(Get("/dropped"), [&](const HttpReply&) { ++completions; });
    auto cancelled = client.Send(Get("/cancelled"), [&](const HttpReply&) { ++completions; });
    cancelled.Cancel();
    std::optional<HttpReply> witness;
    auto kept = client.Send(Get("/kept"), [&](const HttpReply& r) { witness = r; });
    PollUntil([&] { return witness.has_value(); });
    EXPECT_TRUE(witness);
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(client.pendingCount(), 0u);
}

TEST_F(HttpClientTest, DestroyingTheClientAbortsWithoutCompletions) {
    server.SetPlan({.delay = std::chrono::milliseconds(200)});
    int completions = 0;
    // Lives outside the block on purpose, so the handle outlasts its client. It must then report
    // that nothing is pending and not reach into the destroyed client.
    engine::HttpTransfer transfer;
    {
        HttpClient shortLived;
        transfer = shortLived.Send(Get("/x"), [&](const HttpReply&) { ++completions; });
        shortLived.Poll();
    }
    EXPECT_FALSE(transfer.pending());
    EXPECT_EQ(completions, 0);
}

}  // namespace
