// The game's draw from a list of any size: one page at a random point of the list, through
// the game's own client, against the card service with 100,000 cards on its play list.
#include <gtest/gtest.h>
#include <httplib.h>

#include <algorithm>
#include <mutex>
#include <set>

#include "card_service/sqlite_statement.h"
#include "card_service_fixture.h"
#include "common/work_wait.h"
#include "platform/core/log.h"
#include "platform/host/headless_driver.h"
#include "platform/host/host.h"
#include "shared_levels/card_settings.h"
#include "shared_levels/trello_functions.h"

namespace glissade::cards::testing {
namespace {

// Passes the game's reads on to the service and counts the bytes of every reply.
class CountingProxy {
public:
    explicit CountingProxy(int servicePort) {
        server_.Get(".*", [this, servicePort](const httplib::Request& request,
                                              httplib::Response& response) {
            httplib::Client service("127.0.0.1", servicePort);
            const auto reply = service.Get(request.target);
            response.status = reply ? reply->status : 502;
            if (!reply) return;
            response.set_content(reply->body, reply->get_header_value("Content-Type").c_str());
            const std::lock_guard lock(mutex_);
            bytes_ += reply->body.size();
            targets_.push_back(request.target);
        });
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        while (!server_.is_running())
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ~CountingProxy() {
        server_.stop();
        thread_.join();
    }
    int port() const { return port_; }
    // Bytes of the replies since the last call.
    std::size_t TakeBytes() {
        const std::lock_guard lock(mutex_);
        return std::exchange(bytes_, 0);
    }
    std::vector<std::string> targets() {
        const std::lock_guard lock(mutex_);
        return targets_;
    }

private:
    httplib::Server server_;
    std::thread thread_;
    int port_ = 0;
    std::mutex mutex_;
    std::size_t bytes_ = 0;
    std::vector<std::string> targets_;
};

constexpr int kFirstSecond = 1700000000;

// `count` cards on the list in one statement, a card every 90 s, ids led by their second as
// the service makes them; the nth card's title is the level code of variant n % 204.
void FillList(const std::filesystem::path& file, const std::string& list, int count) {
    sqlite3* db = nullptr;
    sqlite3_open(file.c_str(), &db);
    SqliteStatement(db,
                    "WITH RECURSIVE g(n) AS (SELECT 0 UNION ALL SELECT n + 1 FROM g WHERE n < ?3) "
                    "INSERT INTO cards(id, list_id, name, desc, pos, created) "
                    "SELECT printf('%08x%016x', ?2 + n * 90, n), ?1, "
                    "printf('%0408d', n % 204), 'u,', -n, ?2 + n * 90 "
                    "FROM g")
        .Bind(1, list)
        .BindInt(2, kFirstSecond)
        .BindInt(3, count - 1)
        .Run();
    sqlite3_close(db);
}

class PagedDrawTest : public CardServiceTestBase {
protected:
    PagedDrawTest() : proxy(port), driver(host) {
        SetActiveCardSettings(CardSettings{"http://127.0.0.1:" + std::to_string(proxy.port()),
                                           {credentials.key, credentials.token},
                                           lists.upload,
                                           lists.play});
        client = &engine::CreateObject("Trello").AddComponent<TrelloFunctions>();
    }
    ~PagedDrawTest() override { SetActiveCardSettings(std::nullopt); }

    // One draw as the queue makes it: a page, then the card at a position in it.
    std::pair<int, TrelloCard> Draw(const std::string& list, int position) {
        int amount = -1;
        TrelloFunctions::AmountUpdated.Subscribe(*client, [&](int count) { amount = count; });
        client->QueueRandomPage(list);
        EXPECT_TRUE(glissade::testing::FramesUntilWorkDone(driver, [&] { return amount >= 0; }));
        TrelloCard card;
        bool heard = false;
        TrelloFunctions::CardUpdated.Subscribe(*client, [&](const TrelloCard& drawn) {
            card = drawn;
            heard = true;
        });
        client->QueuePageCard(list, std::min(position, std::max(amount - 1, 0)));
        EXPECT_TRUE(glissade::testing::FramesUntilWorkDone(driver, [&] { return heard; }));
        return {amount, card};
    }

    CountingProxy proxy;
    engine::LogCapture log;
    engine::Host host;
    engine::HeadlessDriver driver;
    TrelloFunctions* client = nullptr;
};

TEST_F(PagedDrawTest, ADrawFromAHundredThousandCardsReadsOnePageAndReachesTheWholeList) {
    constexpr int kCards = 100000;
    for (const auto& card : store.OpenCards(lists.play))
        store.SetClosed(card.id, true);
    FillList(CardStoreFile(dir.path()), lists.play, kCards);
    ASSERT_TRUE(SeenWithin([&] {
        return http->Get(ListPath(lists.play) + "?limit=1")->body.find("\"name\"") !=
               std::string::npos;
    }));
    char middle[25];
    std::snprintf(middle, sizeof middle, "%08x", kFirstSecond + kCards / 2 * 90);
    std::set<std::string> drawn;
    int older = 0;
    proxy.TakeBytes();
    for (int draw = 0; draw < 40; ++draw) {
        const auto [amount, card] = Draw(lists.play, draw % TrelloFunctions::kDrawPage);
        EXPECT_EQ(amount, TrelloFunctions::kDrawPage);
        EXPECT_EQ(card.name.size(), 408u);
        EXPECT_LE(proxy.TakeBytes(), 30u * 1024) << "draw " << draw;
        drawn.insert(card.id);
        older += card.id < middle ? 1 : 0;
    }
    EXPECT_GE(drawn.size(), 38u);
    EXPECT_GT(older, 0) << "no card from the older half";
    EXPECT_LT(older, 40) << "no card from the newer half";
    for (const auto& target : proxy.targets()) {
        EXPECT_NE(target.find("limit="), std::string::npos) << target;
        EXPECT_EQ(target.find("key="), std::string::npos) << target;
    }
    EXPECT_EQ(log.Count("error getting cards"), 0);
    // Read whole, the list would be a reply of 45 MB.
    const auto whole = http->Get(ListPath(lists.play));
    EXPECT_EQ(whole->status, 400);
    EXPECT_NE(whole->body.find("limit"), std::string::npos);
}

// A list shorter than a page is drawn from whole, wherever the cursor falls.
TEST_F(PagedDrawTest, AShortListIsDrawnFromWhole) {
    for (int variant = 0; variant < 5; ++variant)
        store.Create({lists.upload, LevelCode(variant), "u,", true, {}});
    std::set<std::string> names;
    for (int draw = 0; draw < 30; ++draw) {
        const auto [amount, card] = Draw(lists.upload, draw);
        EXPECT_EQ(amount, 5);
        names.insert(card.name);
    }
    EXPECT_EQ(names.size(), 5u);
}

TEST_F(PagedDrawTest, AnEmptyListCountsOneAndGivesABlankCard) {
    for (const auto& card : store.OpenCards(lists.upload))
        store.SetClosed(card.id, true);
    const auto [amount, card] = Draw(lists.upload, 0);
    EXPECT_EQ(amount, 1);
    EXPECT_TRUE(card.name.empty() && card.id.empty());
}

}  // namespace
}  // namespace glissade::cards::testing
