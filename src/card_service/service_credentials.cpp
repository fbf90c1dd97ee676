/*
 * Loads the service's key and token from a small JSON file, or makes and stores them on the first
 * run. An existing file is only read, never replaced, so the credentials stay the same from one
 * start to the next.
 */
#include "card_service/service_credentials.h"

#include <fcntl.h>
#include <unistd.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "card_service/random_id.h"

namespace glissade::cards {

namespace {

ServiceCredentials Read(const std::filesystem::path& file) {
    std::ifstream in(file);
    // With exceptions off, malformed text gives a discarded value, which is no object and so fails
    // the check below.
    const auto json = nlohmann::json::parse(in, nullptr, false);
    if (!json.is_object() || !json.value("key", nlohmann::json()).is_string() ||
        !json.value("token", nlohmann::json()).is_string()) {
        throw std::runtime_error(file.string() + " is not a credentials file");
    }
    return {json["key"].get<std::string>(), json["token"].get<std::string>()};
}

// Created exclusively with mode 0600, so the secret is never readable by others, not even
// for a moment.
void Create(const std::filesystem::path& file, const ServiceCredentials& credentials) {
    // O_EXCL fails if the file has appeared since the existence check, so another process's
    // credentials are not overwritten.
    const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0) throw std::runtime_error("cannot create " + file.string());
    const std::string text =
        nlohmann::json{{"key", credentials.key}, {"token", credentials.token}}.dump() + "\n";
    const bool written = ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
    const bool closed = ::close(fd) == 0;
    if (!written || !closed) {
        // A partial file left behind would be found and rejected by Read at the next start.
        std::filesystem::remove(file);
        throw std::runtime_error("cannot write " + file.string());
    }
}

}  // namespace

ServiceCredentials LoadOrCreateCredentials(const std::filesystem::path& file) {
    if (std::filesystem::exists(file)) return Read(file);
    ServiceCredentials fresh{RandomHex(32), RandomHex(64)};
    Create(file, fresh);
    return fresh;
}

}  // namespace glissade::cards
