/*
 * Reads a posted form from the request body and brings both encodings into one CardForm. The
 * request's content type picks the reader. Each reader takes in the whole body first and builds
 * the form only if that succeeded, so a broken connection yields no half-filled form.
 */
#include "card_service/card_form.h"

namespace glissade::cards {

namespace {

std::optional<CardForm> ReadMultipart(const httplib::ContentReader& content) {
    CardForm form;
    std::vector<httplib::MultipartFormData> parts;
    // The library calls the first function at the start of each part and the second for each piece
    // of its content. A part may arrive in several pieces, so they are appended to the part begun
    // last; returning true keeps the reading going.
    const bool read = content(
        [&](const httplib::MultipartFormData& part) {
            parts.push_back(part);
            return true;
        },
        [&](const char* data, std::size_t length) {
            parts.back().content.append(data, length);
            return true;
        });
    if (!read) return std::nullopt;
    for (auto& part : parts) {
        // A part without a file name is a text field. One with a file name is kept only under
        // "fileSource", and other files are dropped.
        if (part.filename.empty()) {
            form.fields.emplace(part.name, std::move(part.content));
        } else if (part.name == "fileSource") {
            form.files.push_back({part.filename, part.content_type, std::move(part.content)});
        }
    }
    return form;
}

// The library parses url-encoded bodies only up to 8 KiB; read here, the form may be as long
// as the fields it carries allow.
std::optional<CardForm> ReadUrlEncoded(const httplib::ContentReader& content) {
    std::string body;
    const bool read = content([&](const char* data, std::size_t length) {
        body.append(data, length);
        return true;
    });
    if (!read) return std::nullopt;
    httplib::Params params;
    // This parser lies in the library's detail namespace, so a library upgrade may change it.
    httplib::detail::parse_query_text(body, params);
    CardForm form;
    // Params may hold a name several times, while emplace leaves an existing entry alone, so the
    // first value stays.
    for (auto& [name, value] : params)
        form.fields.emplace(name, std::move(value));
    return form;
}

}  // namespace

// An absent field gives nothing, while a field sent empty gives an empty string, so callers can
// tell them apart.
std::optional<std::string> CardForm::Field(const std::string& name) const {
    const auto it = fields.find(name);
    if (it == fields.end()) return std::nullopt;
    return it->second;
}

std::optional<CardForm> ReadCardForm(const httplib::Request& request,
                                     const httplib::ContentReader& content) {
    if (request.is_multipart_form_data()) return ReadMultipart(content);
    return ReadUrlEncoded(content);
}

}  // namespace glissade::cards
