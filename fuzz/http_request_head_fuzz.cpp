// Bytes as a client sends them to the card service, read by the one function that decides how
// much of a request has arrived; a head never grows past the service's bound unnoticed.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "card_service/request_head.h"

namespace {

constexpr std::size_t kLargestBody = 64 * 1024;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using glissade::cards::RequestProgress;
    const std::string_view received(reinterpret_cast<const char*>(data), size);
    const RequestProgress progress = glissade::cards::FindRequestProgress(received, kLargestBody);
    const bool headEnds = received.find("\r\n\r\n") != std::string_view::npos;
    if (!headEnds && size > glissade::cards::kLongestHead + 4 &&
        progress != RequestProgress::headTooLong)
        std::abort();
    return 0;
}
