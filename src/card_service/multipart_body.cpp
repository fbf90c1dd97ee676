/*
 * Splits a multipart/form-data body into parts held in memory, all or nothing: one malformed part
 * or a missing closing delimiter gives no result. ParseMultipart takes the boundary from the
 * Content-Type and walks the body from delimiter to delimiter, while ReadPartHead turns each
 * part's header lines into its name, file name and type. Parameter serves both, for the boundary
 * and for the fields of Content-Disposition.
 */
#include "card_service/multipart_body.h"

#include <algorithm>
#include <cctype>

namespace glissade::cards {

namespace {

std::string_view Trim(std::string_view text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

bool SameLetters(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) ==
               std::tolower(static_cast<unsigned char>(y));
    });
}

// A parameter of a header value ("form-data; name=\"a\"; filename=b"), unquoted.
std::optional<std::string> Parameter(std::string_view value, std::string_view name) {
    while (!value.empty()) {
        const auto semicolon = value.find(';');
        const auto item = Trim(value.substr(0, semicolon));
        const auto equals = item.find('=');
        if (equals != std::string_view::npos && SameLetters(Trim(item.substr(0, equals)), name)) {
            auto text = Trim(item.substr(equals + 1));
            // The size check leaves a lone quote mark as it is; otherwise one character would
            // count as both the opening and the closing quote.
            if (text.size() >= 2 && text.front() == '"' && text.back() == '"')
                text = text.substr(1, text.size() - 2);
            return std::string(text);
        }
        if (semicolon == std::string_view::npos) break;
        value.remove_prefix(semicolon + 1);
    }
    return std::nullopt;
}

// Fills the part's name, file name and type from its header lines.
bool ReadPartHead(std::string_view head, httplib::MultipartFormData& part) {
    bool named = false;
    while (!head.empty()) {
        const auto end = head.find("\r\n");
        const auto line = head.substr(0, end);
        const auto colon = line.find(':');
        if (colon != std::string_view::npos) {
            const auto name = Trim(line.substr(0, colon));
            const auto value = Trim(line.substr(colon + 1));
            if (SameLetters(name, "Content-Disposition")) {
                const auto fieldName = Parameter(value, "name");
                // An empty name still counts as named; only a disposition without the parameter
                // makes the part, and so the whole body, refused.
                named = fieldName.has_value();
                part.name = fieldName.value_or("");
                part.filename = Parameter(value, "filename").value_or("");
            } else if (SameLetters(name, "Content-Type")) {
                part.content_type = std::string(value);
            }
        }
        // The caller cuts the head off before its blank line, so the last header line has no line
        // break after it.
        if (end == std::string_view::npos) break;
        head.remove_prefix(end + 2);
    }
    return named;
}

}  // namespace

std::optional<std::vector<httplib::MultipartFormData>> ParseMultipart(std::string_view contentType,
                                                                      std::string_view body) {
    const auto boundary = Parameter(contentType, "boundary");
    if (!boundary || boundary->empty()) return std::nullopt;
    const std::string delimiter = "--" + *boundary;
    auto at = body.find(delimiter);
    if (at == std::string_view::npos) return std::nullopt;
    std::vector<httplib::MultipartFormData> parts;
    const std::string between = "\r\n" + delimiter;
    for (;;) {
        at += delimiter.size();
        // `at` is at most the body's size here, so a body cut off after a delimiter gives a short
        // view, matches neither ending and is refused.
        if (body.substr(at, 2) == "--") return parts;
        if (body.substr(at, 2) != "\r\n") return std::nullopt;
        at += 2;
        const auto headEnd = body.find("\r\n\r\n", at);
        if (headEnd == std::string_view::npos) return std::nullopt;
        httplib::MultipartFormData part;
        if (!ReadPartHead(body.substr(at, headEnd - at), part)) return std::nullopt;
        const auto contentStart = headEnd + 4;
        const auto next = body.find(between, contentStart);
        if (next == std::string_view::npos) return std::nullopt;
        part.content = std::string(body.substr(contentStart, next - contentStart));
        parts.push_back(std::move(part));
        // Skips only the line break, leaving `at` on the delimiter that the loop then steps over:
        // with boundary X and `next` at 40, `at` becomes 42 and then 45.
        at = next + 2;
    }
}

}  // namespace glissade::cards
