#pragma once

#include <chrono>
#include <map>
#include <mutex>
#include <optional>
#include <string>

namespace glissade::cards {

// How many writes one client may make: a burst, then a steady rate.
struct WriteRate {
    double burst = 10;
    double perMinute = 20;
};

// Token buckets by name (a client address, a key): each write takes a token, tokens come back
// at the steady rate up to the burst.
class WriteCounter {
public:
    virtual ~WriteCounter() = default;
    // Takes a token for the name; when there is none, how long until there is.
    virtual std::optional<std::chrono::seconds> Take(const std::string& name) = 0;
};

// How long until a bucket that holds `tokens` has a whole one again.
std::chrono::seconds WaitForToken(const WriteRate& rate, double tokens);

// The buckets in this process's memory, for a service that runs alone on its data.
class WriteLimiter final : public WriteCounter {
public:
    using Clock = std::chrono::steady_clock;

    explicit WriteLimiter(WriteRate rate) : rate_(rate) {}

    std::optional<std::chrono::seconds> Take(const std::string& name) override {
        return Take(name, Clock::now());
    }
    std::optional<std::chrono::seconds> Take(const std::string& name, Clock::time_point now);

private:
    struct Bucket {
        double tokens;
        Clock::time_point filled;
    };

    void Forget(Clock::time_point now);

    WriteRate rate_;
    std::mutex mutex_;
    std::map<std::string, Bucket> buckets_;
    Clock::time_point lastSweep_{};
};

}  // namespace glissade::cards
