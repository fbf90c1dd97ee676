#pragma once

#include <httplib.h>

#include <optional>
#include <string_view>
#include <vector>

namespace glissade::cards {

// The parts of a whole multipart/form-data body, given its Content-Type; nothing when the
// type names no boundary or the body does not follow it.
std::optional<std::vector<httplib::MultipartFormData>> ParseMultipart(std::string_view contentType,
                                                                      std::string_view body);

}  // namespace glissade::cards
