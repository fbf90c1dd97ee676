#pragma once

#include <cstddef>
#include <string_view>

namespace glissade::cards {

// How far the bytes received on a connection hold a request.
enum class RequestProgress {
    partial,
    // The head, and the body when its length is declared, are all here.
    whole,
    // The head is here but the body must be read as it comes: chunked, or awaiting a
    // "100 Continue".
    headOnly,
    // The head is longer than any the service reads.
    headTooLong,
    // The declared body is longer than the service accepts, or its length is not a number.
    bodyTooLong,
};

inline constexpr std::size_t kLongestHead = 16 * 1024;

RequestProgress FindRequestProgress(std::string_view received, std::size_t largestBody);

}  // namespace glissade::cards
