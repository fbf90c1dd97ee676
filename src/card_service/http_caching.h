#pragma once

#include <string_view>

namespace glissade::cards {

// True when an Accept-Encoding header takes gzip (by name or by "*", with a weight above 0).
bool AcceptsGzip(std::string_view acceptEncoding);

// True when an If-None-Match header names one of the tags ("*" names any), compared as
// If-None-Match compares them: a weak tag matches its strong twin.
bool NamesTag(std::string_view ifNoneMatch, std::string_view etag);

}  // namespace glissade::cards
