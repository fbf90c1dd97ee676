#include "card_service/write_limiter.h"

#include <algorithm>
#include <cmath>

namespace glissade::cards {

std::optional<std::chrono::seconds> WriteLimiter::Take(const std::string& name,
                                                       Clock::time_point now) {
    std::lock_guard lock(mutex_);
    Forget(now);
    auto [it, fresh] = buckets_.try_emplace(name, Bucket{rate_.burst, now});
    Bucket& bucket = it->second;
    const double minutes =
        std::chrono::duration<double, std::ratio<60>>(now - bucket.filled).count();
    bucket.tokens = std::min(rate_.burst, bucket.tokens + minutes * rate_.perMinute);
    bucket.filled = now;
    if (bucket.tokens >= 1) {
        bucket.tokens -= 1;
        return std::nullopt;
    }
    return WaitForToken(rate_, bucket.tokens);
}

std::chrono::seconds WaitForToken(const WriteRate& rate, double tokens) {
    const double wait = (1 - tokens) * 60.0 / rate.perMinute;
    return std::chrono::seconds(std::max(1L, static_cast<long>(std::ceil(wait))));
}

// Buckets that are full again say nothing a fresh one would not; dropping them now and then
// keeps the map as small as the set of clients writing lately.
void WriteLimiter::Forget(Clock::time_point now) {
    if (now - lastSweep_ < std::chrono::minutes(1)) return;
    lastSweep_ = now;
    const double refill = rate_.burst * 60.0 / rate_.perMinute;
    std::erase_if(buckets_, [&](const auto& entry) {
        return std::chrono::duration<double>(now - entry.second.filled).count() > refill;
    });
}

}  // namespace glissade::cards
