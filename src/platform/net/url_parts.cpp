#include "platform/net/url_parts.h"

#include <arpa/inet.h>
#include <curl/curl.h>

#include <memory>

namespace engine {

namespace {

struct UrlHandleDeleter {
    void operator()(CURLU* url) const { curl_url_cleanup(url); }
};

std::optional<std::string> Part(CURLU* url, CURLUPart which) {
    char* text = nullptr;
    if (curl_url_get(url, which, &text, 0) != CURLUE_OK) return std::nullopt;
    std::string value(text);
    curl_free(text);
    return value;
}

}  // namespace

std::optional<UrlParts> ParseUrl(std::string_view url) {
    std::unique_ptr<CURLU, UrlHandleDeleter> handle(curl_url());
    if (curl_url_set(handle.get(), CURLUPART_URL, std::string(url).c_str(), 0) != CURLUE_OK) {
        return std::nullopt;
    }
    auto scheme = Part(handle.get(), CURLUPART_SCHEME);
    auto host = Part(handle.get(), CURLUPART_HOST);
    if (!scheme || !host) return std::nullopt;
    return UrlParts{*scheme, *host, Part(handle.get(), CURLUPART_QUERY).has_value(),
                    Part(handle.get(), CURLUPART_FRAGMENT).has_value(),
                    Part(handle.get(), CURLUPART_USER).has_value()};
}

bool IsLoopbackHost(std::string_view host) {
    std::string bare(host);
    if (bare.size() > 2 && bare.front() == '[' && bare.back() == ']') {
        bare = bare.substr(1, bare.size() - 2);
    }
    in_addr v4{};
    if (inet_pton(AF_INET, bare.c_str(), &v4) == 1) return (ntohl(v4.s_addr) >> 24) == 127;
    in6_addr v6{};
    return inet_pton(AF_INET6, bare.c_str(), &v6) == 1 && IN6_IS_ADDR_LOOPBACK(&v6);
}

}  // namespace engine
