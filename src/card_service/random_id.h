#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace glissade::cards {

// Hexadecimal digits from the kernel's random source: identifiers, keys and tokens.
std::string RandomHex(std::size_t digits);

// Compares two secrets in time that depends only on their lengths.
bool SameSecret(std::string_view a, std::string_view b);

}  // namespace glissade::cards
