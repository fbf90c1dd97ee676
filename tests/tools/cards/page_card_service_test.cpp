// A web page joining its card service: the address it learns, the pass it gets, and the game's
// queue and uploads once it has joined.
#include "shared_levels/page_card_service.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <chrono>
#include <fstream>
#include <thread>

#include "card_service_fixture.h"
#include "platform/core/log.h"
#include "platform/host/headless_driver.h"
#include "platform/host/host.h"
#include "shared_levels/level_queue_object.h"
#include "shared_levels/next_level_queue.h"

namespace glissade::cards::testing {
namespace {

// For waits in which nothing should happen. Such a wait always runs its full length, so it is kept
// short.
constexpr std::chrono::milliseconds kShortWait{300};

// The page's folder on a plain web server of its own, as a static copy would be served.
class StaticSite {
public:
    explicit StaticSite(const std::filesystem::path& folder) {
        server_.set_mount_point("/game", folder.string());
        // The port is bound before the thread starts, so origin() is valid as soon as the
        // constructor returns.
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        // Without this wait, a stop() that came before the server was running could have no effect
        // and leave join() hanging.
        while (!server_.is_running())
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ~StaticSite() {
        // Stopping makes listen_after_bind return. The join must follow, since destroying a thread
        // that is still joinable terminates the process.
        server_.stop();
        thread_.join();
    }
    std::string origin() const { return "http://127.0.0.1:" + std::to_string(port_); }

private:
    httplib::Server server_;
    int port_ = 0;
    std::thread thread_;
};

class PageCardServiceTest : public ::testing::Test {
protected:
    PageCardServiceTest()
        : store(CardStoreFile(data.path())),
          lists(PrepareLists(store)),
          credentials(LoadOrCreateCredentials(CredentialsFile(data.path()))),
          service(store, credentials),
          driver(host) {
        for (int index = 0; index <= 3; ++index)
            host.scenes().Register(index, "Scene", [] {});
    }
    // Joining sets the active settings for the whole process; left in place, they would reach the
    // next test.
    ~PageCardServiceTest() override { SetActiveCardSettings(std::nullopt); }

    // Returns the port the service listens on, or 0 if it did not start. The default port of 0
    // lets the system choose a free one.
    int Serve(std::optional<std::string> pageOrigin = {}, int port = 0) {
        CardServiceOptions options;
        options.webRoot = site.path();
        options.pageOrigin = std::move(pageOrigin);
        options.port = port;
        return service.Start(options).value_or(0);
    }
    void WriteConfig(const std::string& text) {
        // The temporary stream closes at the end of the statement, so the file is complete before
        // a page asks for it.
        std::ofstream(site.path() / kPageConfigFile) << text;
    }
    // Runs game frames and polls the page's join with the time given, until done or for the
    // real time given (a refused loopback connection fails at once, so a short wait shows
    // that nothing more happens).
    bool PumpUntil(PageCardService& page, double now, const std::function<bool()>& done,
                   std::chrono::milliseconds wait = std::chrono::seconds(5)) {
        // Two clocks are at work: wait is real time, while now is the time the page is told and
        // stays the same for the whole call. A test can thus jump past a retry delay without
        // sleeping through it.
        const auto end = std::chrono::steady_clock::now() + wait;
        while (!done()) {
            if (std::chrono::steady_clock::now() > end) return false;
            // A queue made before the join has no client yet; this connects it once Poll reports
            // true.
            if (page.Poll(now)) ConnectLevelQueue();
            driver.Frame();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }

    // The order of the members matters: the store opens a file in data, the lists come from the
    // store, and the service uses both store and credentials. Destruction runs the other way, so
    // the service ends before the store and the files it uses.
    TempDataDir data;
    TempDataDir site;
    SqliteCardStore store;
    CardLists lists;
    ServiceCredentials credentials;
    CardService service;
    engine::LogCapture log;
    engine::Host host;
    engine::HeadlessDriver driver;
};

TEST_F(PageCardServiceTest, APageServedByTheServiceDrawsLevelsAndUploadsWithAPass) {
    const int port = Serve();
    ASSERT_NE(port, 0);
    // A page its own service serves never reads a config file (which would say no service).
    WriteConfig("{}");
    host.prefs().DeleteAll();
    // The menu's queue is made before the service answers, with shared levels still off.
    engine::GameObject& queueObject = CreateLevelQueueObject();
    driver.Frame();
    ASSERT_EQ(queueObject.GetComponent<TrelloFunctions>(), nullptr);

    const std::string origin = "http://127.0.0.1:" + std::to_string(port);
    PageCardService page(origin + "/index.html?x=1");
    ASSERT_TRUE(PumpUntil(page, 0.0, [&] { return host.prefs().HasKey("NextLevel"); }));
    EXPECT_EQ(host.prefs().GetString("NextLevel").size(), 408u);
    const CardSettings* settings = ActiveCardSettings();
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(settings->endpoint, origin);
    EXPECT_EQ(settings->uploadList, lists.upload);
    EXPECT_EQ(settings->playList, lists.play);
    EXPECT_NE(settings->credentials.key, credentials.key);
    EXPECT_NE(settings->credentials.token, credentials.token);

    NextLevelQueue::instance.get()->Trello->PostCard(TrelloCard(LevelCode(7), "u,"),
                                                     settings->uploadList, false);
    ASSERT_TRUE(PumpUntil(page, 0.0, [&] { return !store.OpenCards(lists.upload).empty(); }));
    EXPECT_EQ(store.OpenCards(lists.upload).front().name, LevelCode(7));
    for (const auto& line : log.lines())
        EXPECT_EQ(line.find(settings->credentials.token), std::string::npos) << line;
}

TEST_F(PageCardServiceTest, AStaticCopyUsesTheServiceItsConfigNames) {
    // The static server comes first, because the card service must be told its origin, which
    // includes the port just bound. Its different port makes the page cross-origin to the card
    // service.
    StaticSite elsewhere(site.path());
    const int port = Serve(elsewhere.origin());
    WriteConfig(R"({"cardService": "http://127.0.0.1:)" + std::to_string(port) + R"(/"})");
    PageCardService page(elsewhere.origin() + "/game/index.html");
    ASSERT_TRUE(PumpUntil(page, 0.0, [&] { return page.joined(); }));
    EXPECT_EQ(ActiveCardSettings()->endpoint, "http://127.0.0.1:" + std::to_string(port));
}

TEST_F(PageCardServiceTest, AConfigNamingNoUsableServiceLeavesSharedLevelsOff) {
    StaticSite elsewhere(site.path());
    // In turn: text that is not JSON, plain http to a host other than loopback, an address with a
    // user and password, a value that is not a string, and no address at all.
    for (const std::string& config :
         {std::string("not json"), std::string(R"({"cardService": "http://cards.example"})"),
          std::string(R"({"cardService": "https://u:p@cards.example"})"),
          std::string(R"({"cardService": 7})"), std::string("{}")}) {
        WriteConfig(config);
        log.Clear();
        PageCardService page(elsewhere.origin() + "/game/");
        PumpUntil(page, 0.0, [&] { return !log.lines().empty(); });
        // The first pump ends with the first log line. This one moves the page's time to the
        // longest retry delay: a second attempt would log again and break the count of one line
        // below.
        PumpUntil(
            page, PageCardService::kLongestRetry, [] { return false; }, kShortWait);
        EXPECT_FALSE(page.joined()) << config;
        EXPECT_EQ(ActiveCardSettings(), nullptr) << config;
        ASSERT_EQ(log.lines().size(), 1u) << config;
        EXPECT_NE(log.lines()[0].find("shared levels are off"), std::string::npos);
    }
}

// An offline start: nothing answers at first, and shared levels come on once the service does.
TEST_F(PageCardServiceTest, SharedLevelsStayOffUntilTheServiceAnswers) {
    // Starting and stopping the service yields a port on which nothing listens any more, and which
    // the page can be given in advance.
    const int port = Serve();
    service.Stop();
    PageCardService page("http://127.0.0.1:" + std::to_string(port) + "/");
    EXPECT_FALSE(PumpUntil(
        page, 0.0, [&] { return page.joined(); }, kShortWait));
    EXPECT_EQ(ActiveCardSettings(), nullptr);
    // It must be the same port again, since the page keeps asking at the address it was made with.
    ASSERT_EQ(Serve({}, port), port);
    // Before the wait is over the page does not ask again.
    EXPECT_FALSE(PumpUntil(
        page, PageCardService::kFirstRetry / 2, [&] { return page.joined(); }, kShortWait));
    // The failed attempt was made at time 0, so the next one is due at exactly kFirstRetry; half
    // of that was too early.
    EXPECT_TRUE(PumpUntil(page, PageCardService::kFirstRetry, [&] { return page.joined(); }));
    EXPECT_NE(ActiveCardSettings(), nullptr);
}

}  // namespace
}  // namespace glissade::cards::testing
