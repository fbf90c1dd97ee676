/*
 * Runs the wallet label and the rewarded-video coin offer in a headless host, with an ad service
 * that records what was asked for and ends a video on demand. A test builds its objects, drives
 * frames or presses the offer, finishes the video with a chosen result, then reads the CoinWallet
 * preference and which objects are active.
 */
#include <gtest/gtest.h>

#include "cosmetics/extra_coins.h"
#include "cosmetics/ui_coin_wallet_display.h"
#include "platform/core/log.h"
#include "platform/host/headless_driver.h"
#include "platform/host/host.h"
#include "platform/services/recording_services.h"
#include "platform/ui/text.h"

namespace glissade {
namespace {

class CoinWalletTest : public ::testing::Test {
protected:
    // Both message objects start hidden, so a test that later finds one active knows that the
    // offer showed it.
    ExtraCoins& Offer() {
        engine::GameObject& object = engine::CreateObject("ExtraCoins");
        host_.BeginBuild();
        auto& offer = object.AddComponent<ExtraCoins>();
        offer.confirmation = &engine::CreateObject("Confirmation");
        offer.confirmation->SetActive(false);
        offer.closedEarly = &engine::CreateObject("ClosedEarly");
        offer.closedEarly->SetActive(false);
        host_.EndBuild();
        return offer;
    }

    // Declared before the driver, which is constructed from it, and therefore destroyed after it.
    engine::Host host_;
    engine::HeadlessDriver driver_{host_};
    engine::RecordingAdService ads_;
};

TEST_F(CoinWalletTest, TheLabelShowsTheWalletEveryFrameAndZeroWithoutOne) {
    engine::GameObject& object = engine::CreateObject("Wallet");
    auto& label = object.AddComponent<engine::Text>("?");
    object.AddComponent<UICoinWalletDisplay>().coinWalletText = &label;
    // No wallet key exists yet, so this frame has to replace the label's "?" with 0.
    driver_.Frame();
    EXPECT_EQ(label.text, "0");
    host_.prefs().SetInt("CoinWallet", 1234);
    driver_.Frame();
    EXPECT_EQ(label.text, "1234");
}

TEST_F(CoinWalletTest, TheOfferShowsOnAboutOneLoadInFour) {
    std::vector<ExtraCoins*> offers;
    offers.reserve(400);
    for (int i = 0; i < 400; ++i)
        offers.push_back(&Offer());
    driver_.Frame();
    int shown = 0;
    for (ExtraCoins* offer : offers)
        shown += offer->gameObject().activeSelf() ? 1 : 0;
    // With a chance of one in four, 400 offers give 100 on average with a standard deviation of
    // about 8.7. The bounds lie 40 away on either side, more than four deviations, so chance alone
    // hardly ever fails this.
    EXPECT_GT(shown, 60);
    EXPECT_LT(shown, 140);
}

TEST_F(CoinWalletTest, AFinishedVideoPaysTenShowsTheConfirmationAndHidesTheOffer) {
    ExtraCoins& offer = Offer();
    offer.Press();
    ASSERT_EQ(ads_.rewardedPlacements, std::vector<std::string>{"rewardedVideo"});
    ads_.Finish(engine::AdResult::finished);
    // The default of -1 tells a wallet that was never written from one that holds 0.
    EXPECT_EQ(host_.prefs().GetInt("CoinWallet", -1), 10);
    EXPECT_TRUE(offer.confirmation->activeSelf());
    EXPECT_FALSE(offer.gameObject().activeSelf());
}

// A video closed early tells the player that it paid nothing; a failed one only logs.
TEST_F(CoinWalletTest, ASkippedOrFailedVideoPaysNothingAndSaysWhy) {
    const struct {
        engine::AdResult result;
        const char* line;
        bool told;
    } cases[] = {{engine::AdResult::failed, "failed to load rewarded video", false},
                 {engine::AdResult::skipped, "rewarded video skipped", true}};
    // One offer serves both cases, so the failed video must come first: closedEarly is not hidden
    // again between them, and a skipped video leaves it showing.
    ExtraCoins& offer = Offer();
    for (const auto& c : cases) {
        engine::LogCapture log;
        offer.Press();
        ads_.Finish(c.result);
        EXPECT_EQ(log.lines(), std::vector<std::string>{c.line});
        EXPECT_EQ(offer.closedEarly->activeSelf(), c.told) << c.line;
        EXPECT_FALSE(host_.prefs().HasKey("CoinWallet"));
        EXPECT_TRUE(offer.gameObject().activeSelf());
    }
}

}  // namespace
}  // namespace glissade
