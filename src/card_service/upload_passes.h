#pragma once

#include <chrono>
#include <cstddef>
#include <map>
#include <mutex>
#include <string>

namespace glissade::cards {

// A browser's credential: it may add cards to the upload list and nothing else. The page
// gets one from the service instead of the service's own key and token, which never leave
// the machine that runs it.
struct UploadPass {
    std::string key;
    std::string token;
};

// The passes the service has handed out, each kept only as its key and a hash of its token,
// until it expires or is revoked. Safe to share between the service's threads.
class UploadPasses {
public:
    using Clock = std::chrono::system_clock;
    static constexpr std::chrono::hours kLifetime{24};
    // Past this many live passes the one nearest its end goes first: a client that keeps
    // asking cannot make the service keep more.
    static constexpr std::size_t kMostKept = 100000;

    UploadPass Mint(Clock::time_point now = Clock::now());
    bool Accepts(const std::string& key, const std::string& token,
                 Clock::time_point now = Clock::now()) const;
    // False when no such pass is live.
    bool Revoke(const std::string& key);

private:
    struct Kept {
        std::string tokenHash;
        Clock::time_point ends;
    };

    void Forget(Clock::time_point now);

    mutable std::mutex mutex_;
    std::map<std::string, Kept> passes_;
};

}  // namespace glissade::cards
