// The web build reads addresses with the browser's own URL parser.
#include <emscripten/emscripten.h>

#include <cstdlib>
#include <string>

#include "platform/net/url_parts.h"

// The parts as "scheme\nhost\nflags", flags being q, f and u for a query, fragment and user;
// null when the text is not an absolute URL.
// clang-format off
EM_JS(char*, glissade_parse_url, (const char* text), {
    let url;
    try { url = new URL(UTF8ToString(text)); } catch (error) { return 0; }
    if (!url.hostname) return 0;
    const flags = (url.search ? "q" : "") + (url.hash ? "f" : "") + (url.username ? "u" : "");
    const parts = url.protocol.slice(0, -1) + "\n" + url.hostname + "\n" + flags;
    const size = lengthBytesUTF8(parts) + 1;
    const copy = _malloc(size);
    stringToUTF8(parts, copy, size);
    return copy;
});
// clang-format on

namespace engine {

std::optional<UrlParts> ParseUrl(std::string_view url) {
    char* answer = glissade_parse_url(std::string(url).c_str());
    if (!answer) return std::nullopt;
    const std::string parts(answer);
    std::free(answer);
    const std::size_t first = parts.find('\n');
    const std::size_t second = parts.find('\n', first + 1);
    const std::string flags = parts.substr(second + 1);
    return UrlParts{parts.substr(0, first), parts.substr(first + 1, second - first - 1),
                    flags.find('q') != std::string::npos, flags.find('f') != std::string::npos,
                    flags.find('u') != std::string::npos};
}

}  // namespace engine
