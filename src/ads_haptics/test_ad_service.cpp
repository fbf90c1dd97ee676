/*
 * Sends each ad request to the overlay, except while offline: an interstitial is then dropped, and
 * a rewarded video still gets a failed result.
 */
#include "ads_haptics/test_ad_service.h"

#include <string>

#include "platform/core/log.h"

namespace engine {

TestAdOverlay& TestAdService::overlay() {
    if (!overlay_) overlay_ = &TestAdOverlay::Create();
    return *overlay_;
}

void TestAdService::ShowInterstitial() {
    if (offline_) return;
    overlay().ShowInterstitial();
}

void TestAdService::ShowRewarded(std::string_view placement, ResultHandler onResult) {
    if (offline_) {
        LogWarning("test ads are offline: no rewarded video for " + std::string(placement));
        // Going through the overlay makes the handler run in a later update, not inside this call.
        overlay().ReportLater(std::move(onResult), AdResult::failed);
        return;
    }
    overlay().ShowRewarded(std::move(onResult));
}

}  // namespace engine
