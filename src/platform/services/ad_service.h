#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class ShowResult { failed, skipped, finished };

// The advertising service: interstitials and rewarded videos. Results reach the game on the
// main thread, in a later frame.
class AdService {
public:
    using ResultHandler = std::function<void(ShowResult)>;

    virtual ~AdService() = default;
    // Shows an interstitial at the default placement; nothing is reported back.
    virtual void ShowInterstitial() = 0;
    // Shows a rewarded video for the placement and reports how it ended.
    virtual void ShowRewarded(std::string_view placement, ResultHandler onResult) = 0;
};

// Records every request and lets a test deliver the results.
class RecordingAdService : public AdService {
public:
    void ShowInterstitial() override { ++interstitials; }
    void ShowRewarded(std::string_view placement, ResultHandler onResult) override {
        rewarded.push_back({std::string(placement), std::move(onResult)});
    }
    // Delivers a result to the oldest waiting request; false when none waits.
    bool Deliver(ShowResult result);

    struct Request {
        std::string placement;
        ResultHandler onResult;
    };
    int interstitials = 0;
    std::vector<Request> rewarded;
};

// The running game's ad service; a recording one until the platform installs its own.
AdService& Ads();
// Installs a service (null restores the default). The caller keeps it alive.
void SetAdService(AdService* service);

}  // namespace engine
