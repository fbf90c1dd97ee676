#pragma once

#include <httplib.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "card_service/card_store.h"

namespace glissade::cards {

// A posted card form, url-encoded or multipart, read from the request body as it arrives.
struct CardForm {
    // Text fields by name; a name sent twice keeps its first value.
    std::map<std::string, std::string> fields;
    // The "fileSource" parts that carry a file name, in the order sent.
    std::vector<Attachment> files;

    std::optional<std::string> Field(const std::string& name) const;
};

// Reads the body; nothing when it cannot be read (the connection broke).
std::optional<CardForm> ReadCardForm(const httplib::Request& request,
                                     const httplib::ContentReader& content);

}  // namespace glissade::cards
