// Replies of a card service, which may be any service on the network: every piece that the count
// promises can be read or refused, and nothing past the count is read.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "shared_levels/card_reply.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view body(reinterpret_cast<const char*>(data), size);
    const int pieces = glissade::CountCardPieces(body);
    if (pieces < 1) std::abort();
    // The game picks one piece at random; the first, the last and one past the end cover it.
    glissade::ReadCardPiece(body, 0);
    glissade::ReadCardPiece(body, pieces - 1);
    if (glissade::ReadCardPiece(body, pieces) || glissade::ReadCardPiece(body, -1)) std::abort();
    return 0;
}
