#pragma once

#include <string>
#include <string_view>

namespace glissade::cards {

// SHA-256 of the secret in hexadecimal: what the service keeps instead of a secret it hands
// out.
std::string SecretHash(std::string_view secret);

}  // namespace glissade::cards
