/*
 * Shows a labelled test ad on a canvas of its own and reports how a rewarded one ended. Show
 * resets the clock and opens the panel, Update advances the clock, and End closes the panel,
 * either from Close or when a rewarded video runs out. Results go through a queue that Update
 * empties, so a handler never runs inside the call that caused its result.
 */
#include "ads_haptics/test_ad_overlay.h"

#include <cmath>
#include <string>

#include "art/sprite_names.h"
#include "platform/core/clock.h"
#include "platform/host/host.h"
#include "platform/ui/image.h"
#include "platform/ui/ui_builder.h"

namespace engine {

namespace {

constexpr int kAboveEverything = 10000;
constexpr float kProgressWidth = 440.0f;

Text& Label(GameObject& parent, std::string name, const UiPlacement& placement, std::string text,
            float size, Color color) {
    auto& label =
        CreateUiElement(std::move(name), parent, placement).AddComponent<Text>(std::move(text));
    label.fontSize = size;
    label.color = color;
    return label;
}

}  // namespace

TestAdOverlay& TestAdOverlay::Create() {
    GameObject& root = CreateCanvas("TestAd", kAboveEverything);
    DontDestroyOnLoad(root);
    auto& overlay = root.AddComponent<TestAdOverlay>();
    // Build fills the element pointers that Show, End and Refresh use unchecked, so it has to run
    // before the overlay is handed out.
    overlay.Build();
    return overlay;
}

void TestAdOverlay::Build() {
    GameObject& panel = CreateUiElement("Panel", gameObject(), FillParent());
    panel.AddComponent<Image>(glissade::sprites::kPanel, Color(0.07f, 0.08f, 0.12f, 0.97f));
    panel_ = &panel;

    GameObject& badge =
        CreateUiElement("Badge", panel, {{0.5f, 1.0f}, {0.5f, 1.0f}, {0, -90}, {220, 64}});
    badge.AddComponent<Image>(glissade::sprites::kPill, Color(1.0f, 0.8f, 0.1f, 1.0f));
    Label(badge, "BadgeLabel", FillParent(), "TEST AD", 30, {0.1f, 0.08f, 0.0f, 1.0f});
    title_ = &Label(panel, "Title", {{0.5f, 1.0f}, {0.5f, 1.0f}, {0, -180}, {500, 60}}, "", 40,
                    {1.0f, 1.0f, 1.0f, 1.0f});
    Label(panel, "Notice", {{0.5f, 1.0f}, {0.5f, 1.0f}, {0, -235}, {500, 40}},
          "No real advertisement is shown", 22, {0.7f, 0.74f, 0.82f, 1.0f});

    GameObject& video = CreateUiElement(
        "Video", panel, {{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 20}, {kProgressWidth, 300}});
    video.AddComponent<Image>(glissade::sprites::kPanel, Color(0.2f, 0.45f, 0.85f, 1.0f));
    CreateUiElement("PlayIcon", video, {{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {110, 110}})
        .AddComponent<Image>(glissade::sprites::kPlay, Color(1.0f, 1.0f, 1.0f, 0.9f));
    // The pivot sits on the bar's left edge, at half the video's width left of centre, so widening
    // it in Refresh makes it grow to the right only.
    progress_ = &CreateUiElement(
        "Progress", panel,
        {{0.5f, 0.5f}, {0.5f, 0.5f}, {-kProgressWidth / 2, -160}, {0, 14}, {0.0f, 0.5f}});
    progress_->AddComponent<Image>(glissade::sprites::kPill, Color(1.0f, 0.8f, 0.1f, 1.0f));
    countdown_ = &Label(panel, "Countdown", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0, -220}, {500, 50}}, "",
                        30, {1.0f, 1.0f, 1.0f, 1.0f});

    GameObject& close =
        CreateUiElement("Close", panel, {{1.0f, 1.0f}, {1.0f, 1.0f}, {-60, -60}, {76, 76}});
    close.AddComponent<Image>(glissade::sprites::kClose, Color(1.0f, 1.0f, 1.0f, 0.95f));
    closeButton_ = &close.AddComponent<Button>();
    closeButton_->AddListener([this] { Close(); });
    // Only the panel is hidden. The root stays active, so Update can still deliver reports while
    // no ad is open.
    panel.SetActive(false);
}

void TestAdOverlay::ShowInterstitial() {
    if (!showing_) Show(false);
}

void TestAdOverlay::ShowRewarded(AdService::ResultHandler onResult) {
    // A second request fails without touching onResult_, which still belongs to the video on
    // screen.
    if (showing_) {
        ReportLater(std::move(onResult), AdResult::failed);
        return;
    }
    onResult_ = std::move(onResult);
    Show(true);
}

void TestAdOverlay::ReportLater(AdService::ResultHandler onResult, AdResult result) {
    // An empty handler is dropped here, so Update can call each queued report without a check.
    // Interstitials rely on this, as they end with no handler set.
    if (onResult) reports_.push_back([handler = std::move(onResult), result] { handler(result); });
}

void TestAdOverlay::Show(bool rewarded) {
    rewarded_ = rewarded;
    showing_ = true;
    elapsed_ = 0.0f;
    title_->text = rewarded ? "Rewarded video" : "Interstitial";
    panel_->SetActive(true);
    Refresh();
}

void TestAdOverlay::Close() {
    if (!showing_) return;
    // A rewarded video can be closed at any moment, at the cost of its reward; an interstitial
    // ignores the call until its lock time has passed.
    if (rewarded_) {
        End(AdResult::skipped);
    } else if (elapsed_ >= kInterstitialLock) {
        End(AdResult::finished);
    }
}

void TestAdOverlay::End(AdResult result) {
    showing_ = false;
    panel_->SetActive(false);
    ReportLater(std::move(onResult_), result);
    // Moving from a handler need not leave it empty. Without this reset, a later interstitial
    // could report to the previous video's owner.
    onResult_ = nullptr;
}

void TestAdOverlay::Update() {
    while (!reports_.empty()) {
        // The report leaves the queue before it runs, because its handler may request another
        // video and so append to the same queue. A result queued by End further down waits for the
        // next Update.
        auto report = std::move(reports_.front());
        reports_.pop_front();
        report();
    }
    if (!showing_) return;
    elapsed_ += Time().deltaTime();
    if (rewarded_ && elapsed_ >= kRewardedLength) {
        End(AdResult::finished);
        return;
    }
    Refresh();
}

void TestAdOverlay::Refresh() {
    const float length = rewarded_ ? kRewardedLength : kInterstitialLock;
    // An interstitial stays open past its lock, so the remaining time is held at zero here and the
    // bar's fill at 1 below.
    const float left = std::max(0.0f, length - elapsed_);
    // Rounded up, so 4.2 s left reads as 5 and 0 appears only once the time is used up.
    const int seconds = static_cast<int>(std::ceil(left));
    if (rewarded_) {
        countdown_->text = "Reward in " + std::to_string(seconds) + " s";
    } else {
        countdown_->text =
            left > 0.0f ? "Close in " + std::to_string(seconds) + " s" : "You may close the ad";
    }
    // Matches the rule in Close: an interstitial's button wakes when its lock has run out.
    closeButton_->interactable = rewarded_ || left <= 0.0f;
    // Halfway through, the width is 440 * 0.5 = 220.
    progress_->GetComponent<RectTransform>()->sizeDelta.x =
        kProgressWidth * std::min(1.0f, elapsed_ / length);
}

}  // namespace engine
