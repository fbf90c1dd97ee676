#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace engine {

enum class AdResult { finished, skipped, failed };

// The advertising service. Results are delivered on the main thread, in a later frame.
class AdService {
public:
    using ResultHandler = std::function<void(AdResult)>;

    virtual ~AdService() = default;
    // Shows an interstitial at the default placement; nothing is reported back.
    virtual void ShowInterstitial() = 0;
    // Shows a rewarded video for the placement and reports how it ended.
    virtual void ShowRewarded(std::string_view placement, ResultHandler onResult) = 0;
};

// The running game's ad service; one that fails every rewarded video until the platform
// installs its own.
AdService& Ads();
// Installs a service (null restores the default). The caller keeps it alive.
void SetAdService(AdService* service);

}  // namespace engine
