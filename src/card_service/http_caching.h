#pragma once

#include <string_view>

namespace glissade::cards {

// True when an Accept-Encoding header takes the coding (by name or by "*", with a weight above
// 0); "x-gzip" names gzip too.
bool AcceptsCoding(std::string_view acceptEncoding, std::string_view coding);
inline bool AcceptsGzip(std::string_view acceptEncoding) {
    return AcceptsCoding(acceptEncoding, "gzip");
}

// True when an If-None-Match header names one of the tags ("*" names any), compared as
// If-None-Match compares them: a weak tag matches its strong twin.
bool NamesTag(std::string_view ifNoneMatch, std::string_view etag);

}  // namespace glissade::cards
