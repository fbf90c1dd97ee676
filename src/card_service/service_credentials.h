#pragma once

#include <filesystem>
#include <string>

namespace glissade::cards {

// The key and token that every write to the service must carry.
struct ServiceCredentials {
    std::string key;
    std::string token;
};

// Reads the credentials file, or makes one with fresh random values that only the user can
// read. Throws when the file cannot be read or written.
ServiceCredentials LoadOrCreateCredentials(const std::filesystem::path& file);

}  // namespace glissade::cards
