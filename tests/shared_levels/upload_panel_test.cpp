/*
 * Drives the panel shown at the end of a test play through its two ways of sharing a level, coins
 * and a rewarded video, and checks what reaches the test HTTP server. Build() stores the level and
 * wires the queue, the recorder and the hidden panel; OpenPanel() then sets the recording and
 * shows the panel, and PayCoins() or PayAd() asks for the upload. The outcome is read from the
 * posts server_ recorded, the "Seed" and "CoinWallet" prefs, the label, and which named objects
 * are active.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "common/scene_ids.h"
#include "editor/editor_victory_panel.h"
#include "editor/record_movement.h"
#include "platform/host/host.h"
#include "platform/services/recording_services.h"
#include "platform/ui/button.h"
#include "platform/ui/ui_builder.h"
#include "play/game_manager.h"
#include "scenes/test_play_scene.h"
#include "scenes/upload_panel_ui.h"
#include "shared_levels/level_queue_object.h"
#include "shared_levels_fixture.h"

namespace glissade::testing {
namespace {

using testing_http::RecordedRequest;

// 1 + 203 + 204 = 408 characters. Since it is not empty, a "Seed" that was kept can be told from
// one that was cleared.
const std::string kLevelCode = "1" + std::string(203, '0') + std::string(204, '0');
constexpr engine::Color kRed{1.0f, 0.0f, 0.0f, 1.0f};
constexpr engine::Color kBlack{0.0f, 0.0f, 0.0f, 1.0f};

// Exact comparison works because the expected channels are 0 and 1, which a float holds without
// rounding.
bool SameColor(engine::Color a, engine::Color b) {
    return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}

// The test play's end: the surviving queue with its client, the recorder with a screenshot,
// and the hidden victory panel holding the upload panel.
class UploadPanelTest : public SharedLevelsTest {
protected:
    // The prefs are written before the objects that may read them are created. Call this before
    // OpenPanel(), which uses the pointers set here.
    void Build() {
        host_.prefs().SetString("NextLevel", "prepared");
        host_.prefs().SetString("Seed", kLevelCode);
        CreateLevelQueueObject();
        recorder = &engine::CreateObject("RecordMovement").AddComponent<RecordMovement>();
        // 2 x 2 pixels at four bytes each make the 16 bytes.
        recorder->screenshot = engine::CapturedImage{2, 2, std::vector<std::uint8_t>(16, 200)};
        engine::GameObject& canvas = engine::CreateCanvas("Canvas");
        victoryPanel = &engine::CreateUiElement("VictoryPanel", canvas, {});
        // Hidden before the upload panel goes in, so that opening happens in OpenPanel() and not
        // during the build. The lookup below passes true to find the component under an inactive
        // parent.
        victoryPanel->SetActive(false);
        BuildUploadPanel(*victoryPanel, *recorder);
        panel = victoryPanel->GetComponentInChildren<EditorVictoryPanel>(true);
        driver_.Frame();
    }

    // The recording has to be set before the panel is activated, because the panel copies it on
    // opening.
    void OpenPanel(const std::string& recording) {
        recorder->movements = recording;
        victoryPanel->SetActive(true);
        driver_.Frame();
    }

    // False for a missing object as well as an inactive one, so a misspelt name would satisfy
    // EXPECT_FALSE. "ThankYou", for instance, is also checked as shown elsewhere.
    bool Shown(const char* name) {
        engine::GameObject* object = engine::FindObject(name);
        return object && object->activeInHierarchy();
    }

    // The condition is never true, so this pumps for the full 100 ms and gives a late or second
    // post time to arrive.
    std::vector<RecordedRequest> PostsAfterAWhile() {
        PumpUntil([] { return false; }, std::chrono::milliseconds(100));
        std::vector<RecordedRequest> posts = server_.requests();
        std::erase_if(posts, [](const RecordedRequest& r) { return r.method != "POST"; });
        return posts;
    }

    // Waits for the first post, then a while longer to catch a duplicate. With no post it returns
    // an empty request instead of reading the front of an empty vector.
    RecordedRequest OnlyPost() {
        EXPECT_TRUE(PumpUntil([&] {
            const auto requests = server_.requests();
            return std::ranges::any_of(requests, [](auto& r) { return r.method == "POST"; });
        }));
        const auto posts = PostsAfterAWhile();
        EXPECT_EQ(posts.size(), 1u);
        return posts.empty() ? RecordedRequest{} : posts.front();
    }

    // Parts are checked by position, so the count is asserted first. A failed ASSERT leaves this
    // helper but not the test that called it.
    void ExpectUploaded(const RecordedRequest& post, const std::string& solution) {
        ASSERT_EQ(post.parts.size(), 5u);
        EXPECT_EQ(post.parts[0].content, kLevelCode);
        EXPECT_EQ(post.parts[1].content, solution);
        EXPECT_EQ(post.parts[3].name, "fileSource");
        EXPECT_EQ(post.parts[3].contentType, "image/png");
        // The recorder held raw pixels, so a PNG signature shows that they were encoded on the
        // way.
        EXPECT_TRUE(post.parts[3].content.starts_with("\x89PNG"));
        EXPECT_EQ(post.parts[4].content, kUploadList);
        // The default "missing" separates a removed key from one that was set to an empty string,
        // which is what is expected here.
        EXPECT_EQ(host_.prefs().GetString("Seed", "missing"), "");
        EXPECT_TRUE(Shown("ThankYou"));
        EXPECT_TRUE(Shown("BackToEditorButton")) << "the way back went with the upload";
        EXPECT_FALSE(Shown("UploadButton"));
        EXPECT_FALSE(recorder->screenshot.has_value());
    }

    // Borrowed from the objects Build() creates: null until then, and pointing at the newest ones
    // after a second Build().
    RecordMovement* recorder = nullptr;
    engine::GameObject* victoryPanel = nullptr;
    EditorVictoryPanel* panel = nullptr;
};

// A game started in the test play (--scene 2) never built the main menu and its queue.
TEST_F(UploadPanelTest, ATestPlayTheGameStartedInCanShare) {
    // Build() is left out on purpose: the scene alone has to provide whatever sharing needs.
    host_.prefs().SetString("Seed", kLevelCode);
    host_.prefs().SetInt("CoinWallet", 30);
    host_.scenes().Register(2, "TestPlay", BuildTestPlayScene);
    host_.LoadSceneNow(2);
    driver_.Frame();
    auto* manager = engine::FindObject("GameManager")->GetComponent<GameManager>();
    ASSERT_TRUE(manager && manager->victoryPanel);
    manager->victoryPanel->SetActive(true);
    driver_.Frame();
    auto* shown = manager->victoryPanel->GetComponentInChildren<EditorVictoryPanel>(true);
    ASSERT_TRUE(shown);
    EXPECT_NE(shown->uploadLabel->text, "Sharing levels is off");
    shown->PayCoins();
    EXPECT_TRUE(PumpUntil([&] {
        const auto requests = server_.requests();
        return std::ranges::any_of(requests, [](auto& r) { return r.method == "POST"; });
    }));
}

TEST_F(UploadPanelTest, OpeningThePanelCopiesTheRecordingAndShowsThePrice) {
    Build();
    OpenPanel("u,l,");
    EXPECT_EQ(panel->solution, "u,l,");
    // This price sets the wallets in the tests below: 30 coins are just enough, 29 are one short.
    EXPECT_EQ(panel->costLabel->text, "cost:\n30 coins");
    EXPECT_TRUE(Shown("BackToEditorButton"));
    EXPECT_FALSE(Shown("ThankYou"));
}

TEST_F(UploadPanelTest, ExactlyTheCostUploadsTheLevelAsItWasWhenThePanelOpened) {
    Build();
    host_.prefs().SetInt("CoinWallet", 30);
    OpenPanel("u,l,");
    // This swipe comes after the panel opened, so it must not show up in the uploaded solution.
    recorder->GotSwipe(Direction::down);
    panel->PayCoins();
    ExpectUploaded(OnlyPost(), "u,l,");
    EXPECT_EQ(host_.prefs().GetInt("CoinWallet", -1), 0);
    EXPECT_FALSE(LogMentionsSecrets());
}

// After sharing, "Back to editor" brings the shared level back; "Make a new level" starts
// from an empty board.
TEST_F(UploadPanelTest, AfterSharingBackToEditorShowsTheSharedLevel) {
    host_.scenes().Register(kLevelEditorScene, "LevelEditor", [] {});
    // Both buttons start from the same cleared "Seed"; they differ in what the click puts there,
    // the shared code or nothing.
    for (const auto& [button, seed] :
         {std::pair{"BackToEditorButton", std::string(kLevelCode)}, {"NewLevelButton", ""}}) {
        SCOPED_TRACE(button);
        Build();
        host_.prefs().SetInt("CoinWallet", 30);
        OpenPanel("u,");
        panel->PayCoins();
        // No frame has run since PayCoins(), so the seed is cleared within that call.
        ASSERT_EQ(host_.prefs().GetString("Seed", "missing"), "");
        engine::FindObject(button)->GetComponent<engine::Button>()->Click();
        driver_.Frame();
        EXPECT_EQ(host_.scenes().activeIndex(), kLevelEditorScene);
        EXPECT_EQ(host_.prefs().GetString("Seed", "missing"), seed);
    }
}

TEST_F(UploadPanelTest, OneCoinShortShowsTheErrorAndSendsNothing) {
    Build();
    host_.prefs().SetInt("CoinWallet", 29);
    OpenPanel("u,");
    // Kept to prove that the original offer comes back, and not an error text saved by the second
    // press.
    const std::string offer = panel->uploadLabel->text;
    panel->PayCoins();
    EXPECT_EQ(panel->uploadLabel->text, "Not enough coins");
    EXPECT_TRUE(SameColor(panel->uploadLabel->color, kRed));
    // The second press comes at 1.0 s and the check at 1.6 s, so the offer must be back 0.6 s
    // after that press.
    driver_.RunFor(1.0f);
    panel->PayCoins();
    driver_.RunFor(0.6f);
    EXPECT_EQ(panel->uploadLabel->text, offer);
    EXPECT_TRUE(SameColor(panel->uploadLabel->color, kBlack));
    EXPECT_EQ(host_.prefs().GetInt("CoinWallet"), 29);
    EXPECT_TRUE(PostsAfterAWhile().empty());
    EXPECT_EQ(host_.prefs().GetString("Seed"), kLevelCode);
}

// A video closed early tells the player why nothing was shared; one that failed to load
// leaves the offer as it was.
TEST_F(UploadPanelTest, OnlyAFinishedVideoUploadsAndItTakesNoCoins) {
    // Finish() delivers the result by hand, so the test decides how each video ends.
    engine::RecordingAdService ads;
    Build();
    host_.prefs().SetInt("CoinWallet", 5);
    OpenPanel("r,");
    struct Refusal {
        engine::AdResult result;
        const char* line;
        bool told;
    };
    const Refusal refusals[] = {
        {engine::AdResult::skipped, "rewarded video skipped", true},
        {engine::AdResult::failed, "failed to load rewarded video", false},
    };
    // The log is not cleared between rounds; each count is 1 because the two results write
    // different lines.
    for (const auto& [result, line, told] : refusals) {
        panel->PayAd();
        ads.Finish(result);
        EXPECT_EQ(log_.Count(line), 1);
        EXPECT_TRUE(Shown("UploadButton")) << line;
        EXPECT_EQ(Shown("VideoClosedEarly"), told) << line;
        driver_.RunFor(2.0f);
        EXPECT_FALSE(Shown("VideoClosedEarly")) << "the message goes by itself";
    }
    EXPECT_TRUE(PostsAfterAWhile().empty());
    panel->PayAd();
    ads.Finish(engine::AdResult::finished);
    ExpectUploaded(OnlyPost(), "r,");
    EXPECT_EQ(host_.prefs().GetInt("CoinWallet"), 5);
    // One placement for each PayAd(): skipped, failed and finished.
    EXPECT_EQ(ads.rewardedPlacements, std::vector<std::string>(3, "rewardedVideo"));
}

TEST_F(UploadPanelTest, TheUploadIsSentEvenWhenThePlayerLeavesAtOnce) {
    Build();
    host_.prefs().SetInt("CoinWallet", 30);
    OpenPanel("u,");
    panel->PayCoins();
    // No frame runs between paying and leaving, so the upload has to outlive the panel's scene.
    // Nothing from Build() is used after this.
    host_.LoadSceneNow(0);
    EXPECT_EQ(OnlyPost().parts.at(1).content, "u,");
}

TEST_F(UploadPanelTest, WithSharedLevelsOffThePanelSaysSoAndTakesNothing) {
    // Set before Build(), so the queue is created with sharing off. The wallet of 100 rules out a
    // lack of coins as the reason for the refusal.
    SetActiveCardSettings(std::nullopt);
    Build();
    host_.prefs().SetInt("CoinWallet", 100);
    OpenPanel("u,");
    panel->PayCoins();
    EXPECT_EQ(panel->uploadLabel->text, "Sharing levels is off");
    EXPECT_EQ(host_.prefs().GetInt("CoinWallet"), 100);
    EXPECT_EQ(host_.prefs().GetString("Seed"), kLevelCode);
    EXPECT_TRUE(PostsAfterAWhile().empty());
}

}  // namespace
}  // namespace glissade::testing
