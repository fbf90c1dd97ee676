/*
 * Splits a URL with libcurl's parser, keeping the scheme and host as text and only the presence of
 * a query, a fragment and a user. A URL that does not parse, or lacks a scheme or host, gives no
 * result.
 */
#include "platform/net/url_parts.h"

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
    // Copied before the release, since the text belongs to libcurl and has to go back through
    // curl_free.
    std::string value(text);
    curl_free(text);
    return value;
}

}  // namespace

std::optional<UrlParts> ParseUrl(std::string_view url) {
    std::unique_ptr<CURLU, UrlHandleDeleter> handle(curl_url());
    // With no flags set, libcurl does not guess a missing scheme, so "example.com/a" is refused.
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

}  // namespace engine
