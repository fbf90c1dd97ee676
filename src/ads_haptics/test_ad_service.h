#pragma once

#include "ads_haptics/test_ad_overlay.h"
#include "platform/core/ref.h"
#include "platform/services/ad_service.h"

namespace engine {

// The desktop ad service: test ads drawn by the game itself. When set offline, every
// rewarded video fails and interstitials show nothing, as a phone without a network would.
class TestAdService : public AdService {
public:
    explicit TestAdService(bool offline = false) : offline_(offline) {}

    void setOffline(bool offline) { offline_ = offline; }
    bool offline() const { return offline_; }

    void ShowInterstitial() override;
    void ShowRewarded(std::string_view placement, ResultHandler onResult) override;

    // The overlay of the running host, made on first use (and again for a new host).
    TestAdOverlay& overlay();

private:
    bool offline_;
    Ref<TestAdOverlay> overlay_;
};

}  // namespace engine
