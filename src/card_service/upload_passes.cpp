/*
 * Issues upload passes and later checks or revokes them against a map from key to token hash and
 * end time, with one mutex guarding the map. The plain token leaves only in Mint's result; Accepts
 * hashes the token it is given and compares hashes.
 */
#include "card_service/upload_passes.h"

#include <algorithm>

#include "card_service/random_id.h"
#include "card_service/secret_hash.h"

namespace glissade::cards {

namespace {

// As long as the service's own key and token, so that a pass is no easier to guess.
constexpr std::size_t kKeyDigits = 32;
constexpr std::size_t kTokenDigits = 64;

}  // namespace

UploadPass FreshPass() {
    return {RandomHex(kKeyDigits), RandomHex(kTokenDigits)};
}

UploadPass UploadPasses::Mint(Clock::time_point now) {
    UploadPass pass = FreshPass();
    const std::string hash = SecretHash(pass.token);
    const std::lock_guard lock(mutex_);
    // Expired passes go first, so a live one is dropped only when kMostKept are still live.
    Forget(now);
    if (passes_.size() >= kMostKept) {
        passes_.erase(std::min_element(passes_.begin(), passes_.end(), [](auto& a, auto& b) {
            return a.second.ends < b.second.ends;
        }));
    }
    passes_[pass.key] = {hash, now + kLifetime};
    return pass;
}

bool UploadPasses::Accepts(const std::string& key, const std::string& token,
                           Clock::time_point now) const {
    if (key.empty() || token.empty()) return false;
    const std::string hash = SecretHash(token);
    const std::lock_guard lock(mutex_);
    const auto it = passes_.find(key);
    // An expired pass stays in the map until the next Mint sweeps it, so the end is checked here
    // too.
    return it != passes_.end() && now < it->second.ends && SameSecret(hash, it->second.tokenHash);
}

bool UploadPasses::Revoke(const std::string& key) {
    const std::lock_guard lock(mutex_);
    return passes_.erase(key) > 0;
}

// The caller holds mutex_, which cannot be locked twice.
void UploadPasses::Forget(Clock::time_point now) {
    std::erase_if(passes_, [now](const auto& entry) { return entry.second.ends <= now; });
}

}  // namespace glissade::cards
