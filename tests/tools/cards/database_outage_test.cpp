// The service on PostgreSQL while its database restarts, goes away or is held by another
// instance stalled in a write: reads keep answering, marked stale; writes are refused with a
// time to retry, never held; the service comes back by itself.
#include <gtest/gtest.h>
#include <httplib.h>

#include <cstdlib>

#include "card_service/card_service.h"
#include "card_service/postgres_card_store.h"
#include "card_service/postgres_connections.h"
#include "card_service/postgres_query.h"
#include "card_service_fixture.h"
#include "throwaway_cluster.h"

namespace glissade::cards::testing {
namespace {

using namespace std::chrono_literals;

// Polls every 50 ms. The condition is tried before the clock is looked at, so it runs at least
// once, and a call begun just before the limit may still succeed after it: with 5 s, one started
// at 4.9 s that takes 3 s counts.
bool Within(std::chrono::seconds limit, const std::function<bool()>& done) {
    const auto end = std::chrono::steady_clock::now() + limit;
    while (!done()) {
        if (std::chrono::steady_clock::now() > end) return false;
        std::this_thread::sleep_for(50ms);
    }
    return true;
}

// Each test gets a database server of its own that it can stop and start, with the service running
// in this process on top of it. The lists are prepared before the service starts, so a test can
// read them at once.
class DatabaseOutageTest : public ::testing::Test {
protected:
    void SetUp() override {
        const char* postgres = std::getenv("GLISSADE_TEST_POSTGRES");
        if (!postgres || !*postgres) GTEST_SKIP() << "PostgreSQL tests are off";
        cluster = std::make_unique<ThrowawayCluster>();
        if (!cluster->available()) GTEST_SKIP() << "no PostgreSQL server on this machine";
        store = std::make_unique<PostgresCardStore>(cluster->address());
        lists = PrepareLists(*store);
        credentials = LoadOrCreateCredentials(CredentialsFile(dir.path()));
        service = std::make_unique<CardService>(*store, credentials);
        client = std::make_unique<httplib::Client>("127.0.0.1", service->Start({}).value_or(0));
        // Long enough that a held request shows as a late reply, not a failed one.
        client->set_read_timeout(20s);
    }
    void TearDown() override {
        // Runs after a skipped SetUp too, when no service was made.
        if (service) service->Stop();
    }

    // The variant picks the card's name, which lets a test look for LevelCode(variant) in a later
    // read to see whether that very card was stored.
    httplib::Result Post(int variant) {
        return client->Post("/1/cards/?key=" + credentials.key + "&token=" + credentials.token,
                            httplib::Params{{"name", LevelCode(variant)},
                                            {"desc", "u,"},
                                            {"pos", "top"},
                                            {"idList", lists.upload}});
    }
    httplib::Result Read(const std::string& list, const std::string& query = "") {
        return client->Get("/1/lists/" + list + "/cards/" + query);
    }

    // Destroyed from the bottom up: the service goes before the store it was built on, and the
    // cluster last.
    std::unique_ptr<ThrowawayCluster> cluster;
    TempDataDir dir;
    std::unique_ptr<PostgresCardStore> store;
    CardLists lists;
    ServiceCredentials credentials;
    std::unique_ptr<CardService> service;
    std::unique_ptr<httplib::Client> client;
};

void ExpectRetryLater(const httplib::Result& reply, const std::string& what) {
    ASSERT_TRUE(reply) << what;
    EXPECT_EQ(reply->status, 503) << what;
    EXPECT_FALSE(reply->get_header_value("Retry-After").empty()) << what;
    // The store's own error texts begin with these words, so finding them would mean that one
    // reached the client.
    EXPECT_EQ(reply->body.find("card store"), std::string::npos) << reply->body;
}

TEST_F(DatabaseOutageTest, ARestartedDatabaseIsServedAgainWithoutTheServiceRestarting) {
    // These two reads, made while the database is up, are what the service can repeat once it is
    // gone.
    const auto whole = Read(lists.play);
    const auto page = Read(lists.play, "?limit=2");
    ASSERT_EQ(whole->status, 200);
    ASSERT_EQ(page->status, 200);
    EXPECT_FALSE(whole->has_header("Warning"));

    ASSERT_TRUE(cluster->Stop());
    for (const auto& [query, body] :
         {std::pair{std::string(), whole->body}, std::pair{std::string("?limit=2"), page->body}}) {
        const auto stale = Read(lists.play, query);
        ASSERT_TRUE(stale) << query;
        EXPECT_EQ(stale->status, 200) << query;
        EXPECT_EQ(stale->body, body) << query;
        // 110 is the HTTP warning code for a stale response.
        EXPECT_NE(stale->get_header_value("Warning").find("110"), std::string::npos) << query;
    }
    // The whole list was read before, yet a page of three was not: only a query that has been
    // answered once can be answered stale.
    ExpectRetryLater(Read(lists.play, "?limit=3"), "a page never read");
    ExpectRetryLater(Read(lists.upload), "a list never read");
    ExpectRetryLater(Post(1), "a new card");

    ASSERT_TRUE(cluster->Start());
    // The first tries may still be refused while the service finds the database again. The card
    // has to be stored before the next check, which looks for it in the upload list.
    EXPECT_TRUE(Within(5s, [&] { return Post(2)->status == 200; }));
    EXPECT_TRUE(Within(5s, [&] {
        const auto fresh = Read(lists.upload);
        return fresh->status == 200 && !fresh->has_header("Warning") &&
               fresh->body.find(LevelCode(2)) != std::string::npos;
    }));
    // This list was answered stale during the outage, so a missing warning shows that it is read
    // from the database again.
    const auto after = Read(lists.play);
    EXPECT_EQ(after->status, 200);
    EXPECT_FALSE(after->has_header("Warning"));
}

// Another instance stopped inside its write transaction, holding the cards: the statement
// and lock timeouts refuse the other writes instead of holding them, and the database ends
// the stalled transaction itself.
TEST_F(DatabaseOutageTest, AnInstanceStalledInItsWriteHoldsTheOthersForSecondsOnly) {
    ASSERT_EQ(Post(1)->status, 200);
    pg_conn* stalled = ConnectToCards(cluster->address());
    // EXCLUSIVE mode conflicts with the lock a row write takes but not with that of a plain
    // SELECT, so posts wait while reads go on. Nothing commits the transaction: the lock lasts
    // until the database ends the session.
    RunPostgres(stalled, "BEGIN; LOCK TABLE cards IN EXCLUSIVE MODE;");

    ExpectRetryLater(Post(2), "a write behind the stalled one");
    const auto read = Read(lists.upload);
    EXPECT_EQ(read->status, 200);
    EXPECT_NE(read->body.find(LevelCode(1)), std::string::npos);

    // Longer than the 5 s allowed after a restart, since the stalled transaction has to run into
    // its timeout first.
    EXPECT_TRUE(Within(15s, [&] { return Post(3)->status == 200; }));
    // The handle has to be freed here even though the server has closed its end.
    PQfinish(stalled);
}

}  // namespace
}  // namespace glissade::cards::testing
