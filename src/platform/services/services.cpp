/*
 * Keeps the installed ad service and haptics behind pointers that start at recording defaults and
 * return to them on null, and delivers results to waiting rewarded requests in the order they
 * came.
 */
#include "platform/services/ad_service.h"
#include "platform/services/haptics.h"

namespace engine {

namespace {

RecordingAdService defaultAds;
AdService* installedAds = &defaultAds;

RecordingHaptics defaultHaptics;
Haptics* installedHaptics = &defaultHaptics;

}  // namespace

bool RecordingAdService::Deliver(ShowResult result) {
    if (rewarded.empty()) return false;
    Request request = std::move(rewarded.front());
    // Removed before its handler runs, so the handler may queue another request.
    rewarded.erase(rewarded.begin());
    if (request.onResult) request.onResult(result);
    // True means a request was taken off the queue, even if it had no handler.
    return true;
}

AdService& Ads() {
    return *installedAds;
}
void SetAdService(AdService* service) {
    installedAds = service ? service : &defaultAds;
}

Haptics& Haptic() {
    return *installedHaptics;
}
void SetHaptics(Haptics* haptics) {
    installedHaptics = haptics ? haptics : &defaultHaptics;
}

}  // namespace engine
