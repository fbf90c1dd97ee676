/*
 * Runs the game's level queue and Trello client in a headless host against a local card service,
 * with the glissade-cards tool as a child process. The client's work completes while frames run,
 * so tests start something and then call PumpUntil. An uploaded level goes from PostCard to the
 * upload list, through the tool to the play list, and back into the game through QueueFirstCard.
 * The active card settings outlive a fixture, so its destructor clears them.
 */
#include <sys/wait.h>

#include <utility>

#include "card_service/local_card_service.h"
#include "card_service/sample_levels.h"
#include "card_service/sqlite_card_store.h"
#include "card_service_fixture.h"
#include "cards_program.h"
#include "common/fake_environment.h"
#include "common/work_wait.h"
#include "platform/core/log.h"
#include "platform/host/headless_driver.h"
#include "platform/host/host.h"
#include "shared_levels/level_queue_object.h"
#include "shared_levels/next_level_queue.h"
#include "shared_levels/trello_functions.h"

namespace glissade::cards::testing {
namespace {

// glissade-cards as a child process; its exit status.
int RunCardsProgram(std::vector<std::string> args) {
    const pid_t pid = SpawnCardsProgram(std::move(args));
    if (pid < 0) return -1;
    int status = 0;
    ::waitpid(pid, &status, 0);
    // A normal exit status lies between 0 and 255, so -1 cannot be mistaken for one: it means the
    // child did not start or was ended by a signal.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// The game's own client and queue against the local card service, as on a fresh machine.
class GameClientTest : public ::testing::Test {
protected:
    // The configuration directory also lies in the temporary folder, which keeps a developer's own
    // settings out of the test.
    GameClientTest()
        : local(SetUpSharedLevels(dir.path(),
                                  glissade::testing::FakeEnvironment(
                                      {{"XDG_CONFIG_HOME", (dir.path() / "config").string()}}))),
          driver(host) {
        for (int index = 0; index <= 3; ++index)
            host.scenes().Register(index, "Scene", [] {});
    }
    ~GameClientTest() override { SetActiveCardSettings(std::nullopt); }

    bool PumpUntil(const std::function<bool()>& done) {
        return glissade::testing::FramesUntilWorkDone(driver, done);
    }

    // Declared first and so destroyed last: the card store's file lies in this directory.
    TempDataDir dir;
    engine::LogCapture log;
    // Before the host, so the host and its connections end first, as in the game.
    std::unique_ptr<LocalCardService> local;
    engine::Host host;
    engine::HeadlessDriver driver;
};

TEST_F(GameClientTest, WithoutSettingsTheGameRunsItsOwnServiceWithSampleLevels) {
    ASSERT_TRUE(local);
    const CardSettings* settings = ActiveCardSettings();
    ASSERT_NE(settings, nullptr);
    EXPECT_TRUE(settings->endpoint.starts_with("http://127.0.0.1:"));
    // With the preferences emptied, a NextLevel found later can only have been put there during
    // this test.
    host.prefs().DeleteAll();
    CreateLevelQueueObject();
    ASSERT_TRUE(PumpUntil([&] { return host.prefs().HasKey("NextLevel"); }));
    EXPECT_EQ(host.prefs().GetString("NextLevel").size(), 408u);
}

TEST_F(GameClientTest, AnUploadPromotedWithTheToolIsReadByTheGame) {
    ASSERT_TRUE(local);
    auto& client = engine::CreateObject("Trello").AddComponent<TrelloFunctions>();
    const auto& level = SampleLevels().front();
    const std::string& code = level.code;
    client.PostCard(TrelloCard(code, level.solution,
                               TrelloCard::Bytes{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 7}),
                    local->settings().uploadList, false);
    // A second connection to the same file shows what was really stored, independently of what the
    // client reports.
    SqliteCardStore store(CardStoreFile(dir.path()));
    ASSERT_TRUE(PumpUntil([&] { return !store.OpenCards(local->settings().uploadList).empty(); }));
    const auto uploaded = store.OpenCards(local->settings().uploadList).at(0);
    EXPECT_EQ(uploaded.name, code);
    EXPECT_EQ(store.Attachments(uploaded.id).at(0).mimeType, "image/png");

    // The tool judges the level with a host of its own, so it runs as its own process, as a
    // moderator would run it.
    EXPECT_EQ(RunCardsProgram({"promote", uploaded.id, "--data-dir", dir.path().string()}), 0);

    TrelloCard drawn;
    // Subscribed before the card is asked for, so its update cannot be missed; the empty name of
    // drawn marks that none has come yet.
    TrelloFunctions::CardUpdated.Subscribe(client, [&](const TrelloCard& card) { drawn = card; });
    client.QueueFirstCard(local->settings().playList);
    ASSERT_TRUE(PumpUntil([&] { return !drawn.name.empty(); }));
    EXPECT_EQ(drawn.id, uploaded.id);
    EXPECT_EQ(drawn.name, code);
    EXPECT_EQ(drawn.description, level.solution);
    // The token must not leak into any line logged during the upload or the draw.
    for (const auto& line : log.lines()) {
        EXPECT_EQ(line.find(local->settings().credentials.token), std::string::npos) << line;
    }
}

TEST_F(GameClientTest, ABadSettingSwitchesSharedLevelsOff) {
    // The constructor has already set up a working service. It and its settings go first, so the
    // checks below see only what the bad endpoint leads to.
    local.reset();
    SetActiveCardSettings(std::nullopt);
    local = SetUpSharedLevels(dir.path(), [](const char* name) {
        return std::string(name) == "GLISSADE_CARDS_ENDPOINT" ? std::string("ftp://x")
                                                              : std::string();
    });
    EXPECT_FALSE(local);
    EXPECT_EQ(ActiveCardSettings(), nullptr);
    // The queue object is still made when shared levels are off; it just has no client component.
    EXPECT_EQ(CreateLevelQueueObject().GetComponent<TrelloFunctions>(), nullptr);
}

}  // namespace
}  // namespace glissade::cards::testing
