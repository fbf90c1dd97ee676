#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

// The pieces of an absolute URL that decide where a request goes.
struct UrlParts {
    std::string scheme;
    std::string host;
    bool hasQuery = false;
    bool hasFragment = false;
    bool hasUser = false;
};

// Nothing when the text is not an absolute URL.
std::optional<UrlParts> ParseUrl(std::string_view url);

// 127.0.0.0/8 or ::1, with or without IPv6 brackets; host names are not resolved.
bool IsLoopbackHost(std::string_view host);

}  // namespace engine
