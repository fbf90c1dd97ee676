/*
 * Hashes the secret with OpenSSL in one call and spells the digest as 64 lowercase hexadecimal
 * digits.
 */
#include "card_service/secret_hash.h"

#include <openssl/evp.h>

#include <array>
#include <stdexcept>

namespace glissade::cards {

std::string SecretHash(std::string_view secret) {
    // Room for the longest digest OpenSSL makes; length reports the bytes really filled, and only
    // those are spelled out.
    std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
    unsigned int length = 0;
    if (EVP_Digest(secret.data(), secret.size(), digest.data(), &length, EVP_sha256(), nullptr) !=
        1) {
        throw std::runtime_error("SHA-256 is not available");
    }
    static constexpr char kHex[] = "0123456789abcdef";
    std::string hex;
    hex.reserve(2 * length);
    for (unsigned int i = 0; i < length; ++i) {
        hex += kHex[digest[i] >> 4];
        hex += kHex[digest[i] & 0x0F];
    }
    return hex;
}

}  // namespace glissade::cards
