// Share links as a page's address fragment brings them: a link asks for a level, a daily level
// or nothing, never a playable one together with a problem; a link that yields a level yields
// the same level again once written out by the game.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "common/share_link.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view fragment(reinterpret_cast<const char*>(data), size);
    const glissade::ShareLink link = glissade::ReadShareLink(fragment);
    if ((link.levelCode || link.dailyDate) && !link.problem.empty()) std::abort();
    if (link.levelCode && link.dailyDate) std::abort();
    if (!link.levelCode) return 0;
    const std::string address =
        glissade::ShareLinkFor("https://example.test/glissade/", *link.levelCode);
    const std::string_view again = std::string_view(address).substr(address.find('#'));
    if (glissade::ReadShareLink(again).levelCode != link.levelCode) std::abort();
    return 0;
}
