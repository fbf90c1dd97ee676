/*
 * Judges from the bytes received so far whether a request can be handled, must wait for more, or
 * is to be refused. The head's end is looked for first, then its size is checked, and only then do
 * its headers decide how the body is measured. Nothing is stored between calls, so each call scans
 * the received bytes afresh.
 */
#include "card_service/request_head.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <optional>

namespace glissade::cards {

namespace {

// Ignores case, as HTTP header names do; names of different length are unequal.
bool SameLetters(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) ==
               std::tolower(static_cast<unsigned char>(y));
    });
}

// The value of a header in the head, trimmed; nothing when it is absent.
std::optional<std::string_view> HeaderValue(std::string_view head, std::string_view name) {
    // Starting at the first line break skips the request line.
    for (std::size_t start = head.find("\r\n"); start != std::string_view::npos;) {
        start += 2;
        const auto end = head.find("\r\n", start);
        const auto line = head.substr(start, end - start);
        const auto colon = line.find(':');
        if (colon != std::string_view::npos && SameLetters(line.substr(0, colon), name)) {
            auto value = line.substr(colon + 1);
            while (!value.empty() && (value.front() == ' ' || value.front() == '\t'))
                value.remove_prefix(1);
            while (!value.empty() && (value.back() == ' ' || value.back() == '\t'))
                value.remove_suffix(1);
            // The first matching header wins; later duplicates are not looked at.
            return value;
        }
        start = end;
    }
    return std::nullopt;
}

}  // namespace

RequestProgress FindRequestProgress(std::string_view received, std::size_t largestBody) {
    const auto headEnd = received.find("\r\n\r\n");
    if (headEnd == std::string_view::npos) {
        return received.size() > kLongestHead ? RequestProgress::headTooLong
                                              : RequestProgress::partial;
    }
    if (headEnd > kLongestHead) return RequestProgress::headTooLong;
    // The extra 2 keep the line break that closes the last header line.
    const auto head = received.substr(0, headEnd + 2);
    if (HeaderValue(head, "Transfer-Encoding") || HeaderValue(head, "Expect")) {
        return RequestProgress::headOnly;
    }
    const auto length = HeaderValue(head, "Content-Length");
    if (!length) return RequestProgress::whole;
    std::size_t bodyLength = 0;
    const auto [end, error] =
        std::from_chars(length->data(), length->data() + length->size(), bodyLength);
    // The number must fill the whole value: "12a" stops early, an empty value or "-1" does not
    // parse, and an overflowing one is out of range.
    if (error != std::errc() || end != length->data() + length->size() ||
        bodyLength > largestBody) {
        return RequestProgress::bodyTooLong;
    }
    // The 4 is the blank line's length: with headEnd 100 and a declared length of 50, the request
    // is whole from 154 bytes on.
    return received.size() - (headEnd + 4) >= bodyLength ? RequestProgress::whole
                                                         : RequestProgress::partial;
}

}  // namespace glissade::cards
