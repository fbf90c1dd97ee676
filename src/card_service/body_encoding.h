#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace glissade::cards {

enum class DecodeResult { done, tooLarge, unreadable, unknownCoding };

// Undoes a request body's Content-Encoding (none, identity, gzip, x-gzip or deflate) into
// `out`, stopping as soon as the output passes `limit`, so that a small body that inflates to
// gigabytes costs no more than the limit.
DecodeResult DecodeBody(std::string_view coding, std::string_view body, std::size_t limit,
                        std::string& out);

}  // namespace glissade::cards
