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
class UploadPassBook {
public:
    static constexpr std::chrono::hours kLifetime{24};
    // Past this many live passes the one nearest its end goes first: a client that keeps
    // asking cannot make the service keep more.
    static constexpr std::size_t kMostKept = 100000;

    virtual ~UploadPassBook() = default;
    virtual UploadPass Mint() = 0;
    virtual bool Accepts(const std::string& key, const std::string& token) const = 0;
    // False when no such pass is live.
    virtual bool Revoke(const std::string& key) = 0;
};

// A fresh pass and the hash of its token, which is all a book keeps of it.
UploadPass FreshPass();

// The passes in this process's memory, for a service that runs alone on its data.
class UploadPasses final : public UploadPassBook {
public:
    using Clock = std::chrono::system_clock;

    UploadPass Mint() override { return Mint(Clock::now()); }
    bool Accepts(const std::string& key, const std::string& token) const override {
        return Accepts(key, token, Clock::now());
    }
    bool Revoke(const std::string& key) override;

    UploadPass Mint(Clock::time_point now);
    bool Accepts(const std::string& key, const std::string& token, Clock::time_point now) const;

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
