#pragma once

#include <optional>
#include <string>

#include "platform/net/http_client.h"
#include "shared_levels/card_settings.h"

namespace glissade {

// The file beside a page that names its card service when the page is a static copy on
// another web server: {"cardService": "https://cards.example"}. Read only when the page's own
// origin answers that it has no card service.
inline constexpr const char* kPageConfigFile = "glissade-config.json";

// The service a config file names; nothing (with a log line) when it names none usable.
std::optional<std::string> ReadPageConfig(const std::string& body);
// The settings a service's upload pass reply makes; nothing when the reply is not one.
std::optional<CardSettings> ReadUploadPassReply(const std::string& endpoint,
                                                const std::string& body);
// "scheme://host[:port]" of an absolute address; empty when it has none.
std::string OriginOf(const std::string& address);

// Joins a page to its card service: the page's own origin, or where that is a plain web
// server, the service named beside the page; then an upload pass and the lists from it. Shared
// levels stay off until the service answers; while it cannot be reached the page tries again, less
// often each time.
class PageCardService {
public:
    static constexpr double kFirstRetry = 2.0;
    static constexpr double kLongestRetry = 60.0;

    // The page's address, without its fragment.
    explicit PageCardService(std::string pageAddress);

    // Moves the requests on; `now` is in seconds. True in the call that joined: the settings
    // are then the active ones.
    bool Poll(double now);
    bool joined() const { return state_ == State::joined; }

private:
    enum class State { idle, config, pass, joined, off };

    void AskForConfig();
    void ConfigAnswered(const engine::HttpReply& reply);
    void AskForPass();
    void PassAnswered(const engine::HttpReply& reply);
    void TryAgainLater();

    std::string pageAddress_;
    std::string endpoint_;
    engine::HttpClient http_;
    engine::HttpTransfer transfer_;
    State state_ = State::idle;
    bool justJoined_ = false;
    double now_ = 0.0;
    double nextTry_ = 0.0;
    double retry_ = kFirstRetry;
};

}  // namespace glissade
