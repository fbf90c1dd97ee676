/*
 * Looks for the address first in the environment, then in a JSON settings file, and checks its
 * form before handing it on. The first source with a non-empty value decides: when the
 * environment's value is refused, the result is empty and the file is not tried.
 */
#include "app/page_address_setting.h"

#include <fstream>
#include <nlohmann/json.hpp>

#include "platform/core/log.h"
#include "platform/net/url_parts.h"

namespace glissade {

namespace {

constexpr const char* kVariable = "GLISSADE_PAGE_ADDRESS";
constexpr const char* kFileKey = "pageAddress";

std::string FromFile(const std::filesystem::path& file) {
    // With an error code, a failed lookup does not throw and counts as no file.
    std::error_code error;
    if (!std::filesystem::exists(file, error)) return "";
    std::ifstream in(file);
    // Exceptions are off, so malformed JSON gives a discarded value, which is not an object and
    // counts as no setting.
    const auto document = nlohmann::json::parse(in, nullptr, false);
    if (!document.is_object() || !document.contains(kFileKey)) return "";
    // Anything but a string is shown as written, and refused as an address.
    const auto& value = document[kFileKey];
    return value.is_string() ? value.get<std::string>() : value.dump();
}

bool IsPageAddress(const std::string& address) {
    const auto url = engine::ParseUrl(address);
    return url && !url->hasUser && !url->hasFragment &&
           (url->scheme == "https" || url->scheme == "http");
}

}  // namespace

std::string ReadPageAddressSetting(const SettingsEnvironment& environment,
                                   const std::filesystem::path& file) {
    std::string address = environment(kVariable);
    if (address.empty()) address = FromFile(file);
    if (address.empty() || IsPageAddress(address)) return address;
    engine::LogWarning(std::string("links are copied as level codes: ") + kVariable + " (or \"" +
                       kFileKey + "\" in " + file.string() +
                       ") must be an http or https address without user or fragment");
    return "";
}

}  // namespace glissade
