// Bytes as a client sends them to the card service, arriving in pieces of a size the input's
// first byte chooses, read by the one reader that frames requests. Whatever arrives, the reader
// ends each request as whole or refused with an HTTP error status, never holds a body past its
// limit, and never keeps an unfinished head past the head's bound.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "card_service/incoming_request.h"

namespace {

constexpr std::size_t kLongestHead = 16 * 1024;
constexpr std::size_t kLargestBody = 64 * 1024;

void Check(bool holds) {
    if (!holds) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using glissade::cards::RequestProgress;
    if (size == 0) return 0;
    const std::size_t piece = 1 + data[0];
    const std::string_view bytes(reinterpret_cast<const char*>(data + 1), size - 1);
    glissade::cards::IncomingRequest reading(kLongestHead, kLargestBody);
    std::string received;
    for (std::size_t at = 0; at < bytes.size(); at += piece) {
        received.append(bytes.substr(at, piece));
        for (RequestProgress progress = reading.Feed(received);
             progress != RequestProgress::partial; progress = reading.Feed(received)) {
            if (progress == RequestProgress::refused) {
                Check(reading.refusal() >= 400 && reading.refusal() < 600);
                return 0;
            }
            Check(reading.bodyHeld() <= kLargestBody);
            if (progress == RequestProgress::whole) reading.Take();
        }
        Check(received.size() <= kLongestHead);
    }
    return 0;
}
