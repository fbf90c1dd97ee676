/*
 * Draws random bytes from the kernel and spells them as lowercase hexadecimal, and compares two
 * strings without stopping at the first difference.
 */
#include "card_service/random_id.h"

#include <sys/random.h>

#include <stdexcept>
#include <vector>

namespace glissade::cards {

std::string RandomHex(std::size_t digits) {
    // Each byte gives two digits, so odd counts round up: 5 digits draw 3 bytes, and the resize
    // below cuts the sixth digit.
    std::vector<unsigned char> bytes((digits + 1) / 2);
    std::size_t filled = 0;
    while (filled < bytes.size()) {
        const ssize_t got = getrandom(bytes.data() + filled, bytes.size() - filled, 0);
        if (got < 0) throw std::runtime_error("no random source");
        filled += static_cast<std::size_t>(got);
    }
    static constexpr char kHex[] = "0123456789abcdef";
    std::string hex;
    for (const unsigned char b : bytes) {
        hex += kHex[b >> 4];
        hex += kHex[b & 0x0F];
    }
    hex.resize(digits);
    return hex;
}

bool SameSecret(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    unsigned char difference = 0;
    for (std::size_t i = 0; i < a.size(); ++i)
        difference |= static_cast<unsigned char>(a[i] ^ b[i]);
    // Zero only when no byte pair differed.
    return difference == 0;
}

}  // namespace glissade::cards
