#pragma once

#include <string>
#include <vector>

#include "platform/services/ad_service.h"
#include "platform/services/clipboard.h"
#include "platform/services/haptics.h"
#include "platform/services/sound.h"

namespace engine {

// Test doubles that record every call. Installed while they live; the defaults come back
// when they go.

class RecordingAdService : public AdService {
public:
    RecordingAdService() { SetAdService(this); }
    ~RecordingAdService() override { SetAdService(nullptr); }

    void ShowInterstitial() override { ++interstitials; }
    void ShowRewarded(std::string_view placement, ResultHandler onResult) override {
        // Stored as a string, since the view's characters may be gone once the call returns.
        rewardedPlacements.emplace_back(placement);
        // The handler is only queued here, so the caller gets no result during this call.
        pending.push_back(std::move(onResult));
    }
    // Ends the oldest waiting rewarded video with the result.
    void Finish(AdResult result);

    int interstitials = 0;
    std::vector<std::string> rewardedPlacements;
    std::vector<ResultHandler> pending;
};

class RecordingHaptics : public Haptics {
public:
    RecordingHaptics() { SetHaptics(this); }
    ~RecordingHaptics() override { SetHaptics(nullptr); }

    bool IsOnMobile() const override { return onMobile; }
    bool HasVibrator() const override { return onMobile; }
    void Vibrate() override { vibrations.push_back(-1); }
    void Vibrate(std::int64_t milliseconds) override { vibrations.push_back(milliseconds); }
    // The repeat index is dropped, so a looping pattern is recorded just like a single run.
    void Vibrate(const std::vector<std::int64_t>& pattern, int) override {
        patterns.push_back(pattern);
    }
    void Cancel() override { ++cancels; }

    bool onMobile = false;
    // Durations of one-shot vibrations; -1 for the default one.
    std::vector<std::int64_t> vibrations;
    std::vector<std::vector<std::int64_t>> patterns;
    int cancels = 0;
};

class RecordingClipboard : public Clipboard {
public:
    RecordingClipboard() { SetClipboard(this); }
    ~RecordingClipboard() override { SetClipboard(nullptr); }

    bool CopyText(const std::string& text) override {
        // Recorded before the outcome is decided, so this lists attempts, including those that
        // report failure. PastedText is unaffected, as it answers from its own field.
        copied.push_back(text);
        return works;
    }

    std::string PastedText() override { return pasted; }

    bool works = true;
    std::vector<std::string> copied;
    std::string pasted;
};

class RecordingSoundPlayer : public SoundPlayer {
public:
    RecordingSoundPlayer() { SetSoundPlayer(this); }
    ~RecordingSoundPlayer() override { SetSoundPlayer(nullptr); }

    void Play(std::string_view effect, float gain) override {
        // Both lists grow together, so gains[i] belongs to played[i].
        played.emplace_back(effect);
        gains.push_back(gain);
    }

    std::vector<std::string> played;
    std::vector<float> gains;
};

}  // namespace engine
