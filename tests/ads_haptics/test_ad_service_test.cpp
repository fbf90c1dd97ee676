#include "ads_haptics/test_ad_service.h"

#include <optional>

#include "platform/core/host_fixture.h"
#include "platform/ui/ui_draw_list.h"

namespace {

class TestAdServiceTest : public HostTest {
protected:
    void ShowRewarded() {
        ads.ShowRewarded("rewardedVideo", [this](engine::AdResult r) { result = r; });
    }
    bool Shown() { return ads.overlay().showing(); }
    // Also false when no Close button is found, so a false here does not by itself prove that an
    // ad is showing.
    bool CloseEnabled() {
        auto* close = engine::FindObject("Close");
        return close && close->GetComponent<engine::Button>()->interactable;
    }

    engine::TestAdService ads;
    std::optional<engine::AdResult> result;
};

TEST_F(TestAdServiceTest, ARewardedVideoFinishesWhenItsCountdownRunsOut) {
    ShowRewarded();
    driver.Frame();
    EXPECT_TRUE(Shown());
    // The two runs bracket the end of the countdown: no result after about 4.9 seconds, finished
    // by about 5.2.
    driver.RunFor(4.9f, 0.1f);
    EXPECT_FALSE(result);
    driver.RunFor(0.3f, 0.1f);
    EXPECT_EQ(result, engine::AdResult::finished);
    EXPECT_FALSE(Shown());
}

TEST_F(TestAdServiceTest, ClosingARewardedVideoEarlySkipsIt) {
    ShowRewarded();
    driver.RunFor(1.0f);
    ads.overlay().Close();
    EXPECT_FALSE(result) << "results arrive in a later frame";
    driver.Frame();
    EXPECT_EQ(result, engine::AdResult::skipped);
}

TEST_F(TestAdServiceTest, OfflineEveryRewardedVideoFailsAndNothingShows) {
    ads.setOffline(true);
    ShowRewarded();
    EXPECT_FALSE(result);
    driver.Frame();
    driver.Frame();
    EXPECT_EQ(result, engine::AdResult::failed);
    ads.ShowInterstitial();
    EXPECT_FALSE(Shown());
}

TEST_F(TestAdServiceTest, AnInterstitialCanBeClosedOnlyAfterTwoSeconds) {
    ads.ShowInterstitial();
    driver.RunFor(1.0f);
    EXPECT_FALSE(CloseEnabled());
    // Calls the overlay directly, past the disabled button, so the overlay itself must refuse to
    // close this early. After 2.1 seconds in all, the same call works.
    ads.overlay().Close();
    EXPECT_TRUE(Shown());
    driver.RunFor(1.1f);
    EXPECT_TRUE(CloseEnabled());
    ads.overlay().Close();
    EXPECT_FALSE(Shown());
}

TEST_F(TestAdServiceTest, TheOverlayIsMarkedAsATestAdAndCoversEverything) {
    ads.ShowInterstitial();
    driver.Frame();
    const auto items = engine::BuildUiDrawList(nullptr);
    bool marked = false;
    for (const auto& item : items)
        marked = marked || (item.text && item.text->text == "TEST AD");
    EXPECT_TRUE(marked);
    // A point near the corner, away from the middle of the screen, must still hit the overlay's
    // panel.
    EXPECT_EQ(engine::ElementAt(items, {10.0f, 10.0f})->name(), "Panel");
}

TEST_F(TestAdServiceTest, ASecondRewardedVideoWhileOneShowsFails) {
    ShowRewarded();
    std::optional<engine::AdResult> second;
    ads.ShowRewarded("rewardedVideo", [&](engine::AdResult r) { second = r; });
    driver.Frame();
    EXPECT_EQ(second, engine::AdResult::failed);
    // The refused request must not end the video already playing, whose own answer is still to
    // come.
    EXPECT_FALSE(result);
}

TEST_F(TestAdServiceTest, TheOverlaySurvivesASceneLoad) {
    host.scenes().Register(0, "Empty", [] {});
    ShowRewarded();
    // The load happens in mid-video; the countdown and the callback must both outlast the change
    // of scene.
    host.LoadSceneNow(0);
    driver.RunFor(5.2f, 0.1f);
    EXPECT_EQ(result, engine::AdResult::finished);
}

}  // namespace
