/*
 * Keeps the installed ad service behind a pointer that is never null, since a built-in service
 * that shows nothing is the default.
 */
#include "platform/services/ad_service.h"

namespace engine {

namespace {

class NoAds : public AdService {
public:
    void ShowInterstitial() override {}
    void ShowRewarded(std::string_view, ResultHandler onResult) override {
        if (onResult) onResult(AdResult::failed);
    }
};

NoAds noAds;
AdService* installed = &noAds;

}  // namespace

AdService& Ads() {
    return *installed;
}

void SetAdService(AdService* service) {
    installed = service ? service : &noAds;
}

}  // namespace engine
