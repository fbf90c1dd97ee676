/*
 * Puts offers straight to the purchase window, with no shop button in between: a test opens the
 * window, hands it a palette, a colour or a trail, then answers with Yes() or No(). Yes() weighs
 * the price against the wallet in the prefs, and the same prefs show afterwards what was bought
 * and what it cost. A refusal leaves the window open with a message in place of the question, so
 * those tests run the driver's clock forward to see the question return. A test that sets no
 * wallet counts on a priced offer being refused.
 */
#include <gtest/gtest.h>

#include "cosmetics/arrow_up.h"
#include "cosmetics/buy_skin_window.h"
#include "cosmetics/trail_shop_preview.h"
#include "cosmetics_scene_fixture.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_layout.h"
#include "play/trail_preview.h"

namespace glissade::testing {
namespace {

constexpr engine::Color kBlack{0, 0, 0, 1};

class PurchaseWindowTest : public CosmeticsSceneTest {
protected:
    // The window must be active before it gets an offer. A purchase or No() closes it, so a test
    // calls this again before its next offer.
    BuySkinWindow& Open() {
        WindowObject().SetActive(true);
        return Window();
    }
    void SetWallet(int coins) { host_.prefs().SetInt("CoinWallet", coins); }
    // The default of -1 tells a wallet that was never stored from one that is stored and empty.
    int Wallet() { return host_.prefs().GetInt("CoinWallet", -1); }
    // Reads the state through the parents, so an element also counts as hidden when something
    // above it is inactive.
    bool Shown(std::string_view path) { return At(path).activeInHierarchy(); }
    std::vector<ArrowUp*> Arrows() {
        std::vector<ArrowUp*> arrows;
        for (engine::Transform* child : At("CosmeticsOverlay").transform().children()) {
            if (auto* arrow = child->gameObject().GetComponent<ArrowUp>()) {
                // An arrow whose destruction has begun can still hang under the overlay, and it
                // must not count as one in flight.
                if (!child->gameObject().destroying()) arrows.push_back(arrow);
            }
        }
        return arrows;
    }
};

TEST_F(PurchaseWindowTest, APaletteOfferAsksInBlackWithASpaceBeforeFor) {
    BuySkinWindow& window = Open();
    // Starts from red, so that the check for black passes only if the offer itself sets the
    // colour.
    window.label->color = {1, 0, 0, 1};
    window.Instantiate("Ocean Palette", 25, "Ocean");
    EXPECT_EQ(window.label->text, "Buy\nOcean\n for 25 coins?");
    EXPECT_EQ(window.label->color, kBlack);
    EXPECT_TRUE(Shown("CosmeticsOverlay/Underlay"));
}

// The question is written in black, whatever the colour: a light grey written in itself on the
// white window could not be read. The colour shows in its framed swatch, for colours only.
TEST_F(PurchaseWindowTest, AColourOfferAsksInBlackAndShowsTheColourInItsSwatch) {
    const engine::Color lightGrey{0.9f, 0.9f, 0.9f, 1};
    BuySkinWindow& window = Open();
    const auto swatchShown = [&] { return window.offeredColour->gameObject().activeInHierarchy(); };
    // The second colour is offered while the first offer is still open, so the swatch has to be
    // repainted and not just shown once.
    for (const engine::Color colour : {lightGrey, engine::Color{1, 0, 0, 1}}) {
        window.InstantiateColor("0-3", 20, colour, {10, 20});
        EXPECT_EQ(window.label->text, "Buy\nthis colour\nfor 20 coins?");
        EXPECT_EQ(window.label->color, kBlack);
        EXPECT_TRUE(swatchShown());
        EXPECT_EQ(window.offeredColour->color, colour);
    }
    // No wallet is stored, so the price of 20 cannot be paid and this answer leads to the refusal.
    window.Yes();
    EXPECT_FALSE(swatchShown()) << "the refusal takes its place";
    // The refusal lasts 1.5 seconds, so 1.6 is just past its end.
    driver_.RunFor(1.6f);
    EXPECT_TRUE(swatchShown()) << "back with the question";
    window.Instantiate("Ocean Palette", 25, "Ocean");
    EXPECT_FALSE(swatchShown()) << "a palette offer";
    window.InstantiateTrail("3", 150, 3);
    EXPECT_FALSE(swatchShown()) << "a trail offer";
}

TEST_F(PurchaseWindowTest, ATrailOfferPlaysTheTrailAloneBehindTheWindow) {
    BuySkinWindow& window = Open();
    // The text and the number name the same trail: the text ends up in the prefs key, the number
    // picks the entry of trailList that plays.
    window.InstantiateTrail("2", 100, 2);
    EXPECT_EQ(window.label->text, "Buy Flame\nfor 100 coins?");
    EXPECT_EQ(window.prefsKey, "TrailPurchased2");
    EXPECT_TRUE(Shown("CosmeticsOverlay/BuySkinWindow/TrailBackdrop"));
    for (int i = 0; i < static_cast<int>(window.trailPreview->trailList.size()); ++i)
        EXPECT_EQ(window.trailPreview->trailList[i]->isPlaying(), i == 2) << i;
    // Declining must stop the preview as well as close the window, or the trail would go on
    // playing with no offer to belong to.
    window.No();
    EXPECT_FALSE(window.trailPreview->trailList[2]->isPlaying());
    EXPECT_FALSE(Shown("CosmeticsOverlay/Underlay"));
}

// The rule is wallet >= price. 25 against 25 buys and leaves 0, 24 against 25 is refused and stays
// 24, and a free offer goes through with an empty wallet.
TEST_F(PurchaseWindowTest, AWalletEqualToThePriceBuysAndOneShortIsRefused) {
    const struct {
        int wallet;
        int price;
        bool bought;
        int walletAfter;
    } cases[] = {{25, 25, true, 0}, {24, 25, false, 24}, {0, 0, true, 0}};
    for (const auto& c : cases) {
        // The first round buys the palette. Without this its key would still be there in the
        // second round, and the refusal would look like a purchase.
        host_.prefs().DeleteKey("Ocean Palette");
        SetWallet(c.wallet);
        BuySkinWindow& window = Open();
        window.Instantiate("Ocean Palette", c.price, "Ocean");
        window.Yes();
        EXPECT_EQ(host_.prefs().HasKey("Ocean Palette"), c.bought) << c.wallet;
        EXPECT_EQ(Wallet(), c.walletAfter) << c.wallet;
        EXPECT_EQ(WindowObject().activeSelf(), !c.bought) << c.wallet;
        // A refused round leaves the window open, so it is closed here before the next round opens
        // it again.
        window.No();
    }
}

TEST_F(PurchaseWindowTest, WithNoWalletAPricedOfferIsRefusedAndStoresNothing) {
    BuySkinWindow& window = Open();
    window.Instantiate("Ocean Palette", 1, "Ocean");
    window.Yes();
    EXPECT_FALSE(host_.prefs().HasKey("Ocean Palette"));
    // Looking up a missing wallet must not store a default one.
    EXPECT_FALSE(host_.prefs().HasKey("CoinWallet"));
}

TEST_F(PurchaseWindowTest, TheRefusalShowsForOneAndAHalfSecondsThenTheQuestionReturns) {
    BuySkinWindow& window = Open();
    window.Instantiate("Ocean Palette", 25, "Ocean");
    window.Yes();
    const auto answersShown = [&] {
        return window.answers.at(0)->activeSelf() && window.answers.at(1)->activeSelf();
    };
    EXPECT_EQ(window.label->text, "Not enough Coins!");
    EXPECT_EQ(window.label->color, window.errorColor);
    EXPECT_FALSE(window.answers.at(0)->activeSelf() || window.answers.at(1)->activeSelf())
        << "the message takes the place of Yes and No";
    // 1.4 seconds is still inside the message's time, and the 0.2 that follow bring the total to
    // 1.6, past the limit of 1.5.
    driver_.RunFor(1.4f);
    EXPECT_EQ(window.label->text, "Not enough Coins!");
    driver_.RunFor(0.2f);
    EXPECT_EQ(window.label->text, "Buy\nOcean\n for 25 coins?");
    EXPECT_EQ(window.label->color, kBlack);
    EXPECT_TRUE(answersShown());
}

// The second Yes() comes while the label holds the refusal. The text to restore must still be the
// offer's question, not whatever the label shows at that moment.
TEST_F(PurchaseWindowTest, ASecondRefusalKeepsTheQuestionToComeBack) {
    BuySkinWindow& window = Open();
    window.InstantiateTrail("3", 150, 3);
    window.Yes();
    driver_.RunFor(1.0f);
    window.Yes();
    // Now 2.0 seconds after the first refusal and 1.0 after the second. A timer left over from the
    // first would have ended the message at 1.5; the second runs until 2.5, which the next 0.6
    // seconds pass.
    driver_.RunFor(1.0f);
    EXPECT_EQ(window.label->text, "Not enough Coins!") << "the second refusal shows its full time";
    driver_.RunFor(0.6f);
    EXPECT_EQ(window.label->text, "Buy Rainbow\nfor 150 coins?");
}

TEST_F(PurchaseWindowTest, ClosingDuringTheRefusalLeavesTheNextOfferInBlack) {
    BuySkinWindow& window = Open();
    window.Instantiate("Ocean Palette", 25, "Ocean");
    window.Yes();
    window.No();
    BuySkinWindow& again = Open();
    again.InstantiateTrail("1", 100, 1);
    EXPECT_EQ(again.label->text, "Buy Smoke\nfor 100 coins?");
    EXPECT_EQ(again.label->color, kBlack);
    // Long enough for the closed refusal's 1.5 seconds to run out. If its timer survived the
    // closing, it would write the Ocean question over this offer.
    driver_.RunFor(2.0f);
    EXPECT_EQ(again.label->text, "Buy Smoke\nfor 100 coins?");
}

TEST_F(PurchaseWindowTest, BuyingATrailWearsItAtOnce) {
    SetWallet(100);
    BuySkinWindow& window = Open();
    window.InstantiateTrail("2", 100, 2);
    window.Yes();
    EXPECT_EQ(host_.prefs().GetInt("TrailPurchased2", 0), 1);
    // Two keys are written: TrailPurchased2 records that the trail is owned, and Trail holds the
    // number of the one being worn.
    EXPECT_EQ(host_.prefs().GetInt("Trail", -1), 2);
    EXPECT_EQ(Wallet(), 0);
    for (int i = 0; i < static_cast<int>(window.trailHolder->trailList.size()); ++i)
        EXPECT_EQ(window.trailHolder->trailList[i]->isPlaying(), i == 2) << i;
    EXPECT_FALSE(Shown("CosmeticsOverlay/Underlay"));
    // The mark of a trail offer has to be cleared, or the next purchase of another kind would be
    // handled as a trail too.
    EXPECT_FALSE(window.isTrail);
}

// Here the trail offer ends with No() and not with a purchase. If its state outlived the closing,
// buying the colour would also put on trail 4.
TEST_F(PurchaseWindowTest, ADeclinedTrailOfferDoesNotFollowALaterPurchase) {
    SetWallet(100);
    BuySkinWindow& window = Open();
    window.InstantiateTrail("4", 150, 4);
    window.No();
    Open().InstantiateColor("0-3", 20, {1, 0, 0, 1}, {100, 200});
    Window().Yes();
    EXPECT_FALSE(host_.prefs().HasKey("Trail"));
    EXPECT_FALSE(host_.prefs().HasKey("TrailPurchased4"));
    EXPECT_TRUE(host_.prefs().HasKey("0-3"));
}

TEST_F(PurchaseWindowTest, ABoughtColourSendsATintedArrowThatRisesAndFadesInASecond) {
    SetWallet(20);
    BuySkinWindow& window = Open();
    const engine::Color red{1, 0, 0, 1};
    window.InstantiateColor("0-3", 20, red, {108, 216});
    window.Yes();
    // Stops the test when there is no arrow, since the next line takes the first one.
    ASSERT_EQ(Arrows().size(), 1u);
    ArrowUp& arrow = *Arrows()[0];
    // Compares red, green and blue alone and leaves out the alpha, which belongs to the fade.
    EXPECT_EQ(engine::vec3(arrow.whiteArrow->color), engine::vec3(red));
    auto& rect = *arrow.GetComponent<engine::RectTransform>();
    // The screen is the canvas's own size here, so pixels are canvas units.
    EXPECT_EQ(rect.anchoredPosition, engine::vec2(108, 216));
    driver_.RunFor(0.5f, 0.05f);
    // The arrow rises 20 units a second, so half a second takes it from 216 to 226. The tolerances
    // here and for the alpha leave room for one step of 0.05 seconds, which is 1 unit of height
    // and 0.05 of alpha.
    EXPECT_NEAR(rect.anchoredPosition.y, 226.0f, 1.1f);
    EXPECT_NEAR(arrow.blackArrow->color.a, 0.5f, 0.06f);
    driver_.RunFor(0.6f, 0.05f);
    EXPECT_TRUE(Arrows().empty());
}

TEST_F(PurchaseWindowTest, OnlyAColourPurchaseSendsAnArrow) {
    // 100 coins pay for both offers of 25, so a missing arrow cannot be put down to a refusal.
    SetWallet(100);
    Open().Instantiate("Ocean Palette", 25, "Ocean");
    Window().Yes();
    Open().InstantiateTrail("1", 25, 1);
    Window().Yes();
    EXPECT_TRUE(Arrows().empty());
}

}  // namespace
}  // namespace glissade::testing
