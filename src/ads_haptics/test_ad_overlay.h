#pragma once

#include <deque>
#include <functional>

#include "platform/core/behaviour.h"
#include "platform/services/ad_service.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"

namespace engine {

// The desktop's stand-in for real advertisements: a full-screen panel, clearly marked as a
// test ad, over everything else. An interstitial can be closed after kInterstitialLock
// seconds; a rewarded video counts down kRewardedLength seconds and reports finished when it
// runs out, skipped when closed before. Results are reported from its own update, so they
// always arrive in a later frame than the request.
class TestAdOverlay : public Behaviour {
public:
    static constexpr float kInterstitialLock = 2.0f;
    static constexpr float kRewardedLength = 5.0f;

    // Builds the overlay's object, kept across scene loads and hidden until an ad is shown.
    static TestAdOverlay& Create();

    bool showing() const { return showing_; }
    void ShowInterstitial();
    void ShowRewarded(AdService::ResultHandler onResult);
    // Reports a result in the next update, without showing anything.
    void ReportLater(AdService::ResultHandler onResult, AdResult result);
    // The close button's handler.
    void Close();

    void Update() override;

private:
    void Build();
    void Show(bool rewarded);
    void End(AdResult result);
    void Refresh();

    GameObject* panel_ = nullptr;
    Text* title_ = nullptr;
    Text* countdown_ = nullptr;
    Button* closeButton_ = nullptr;
    GameObject* progress_ = nullptr;
    bool showing_ = false;
    bool rewarded_ = false;
    float elapsed_ = 0.0f;
    AdService::ResultHandler onResult_;
    std::deque<std::function<void()>> reports_;
};

}  // namespace engine
