/*
 * Collects the parts of a form in order and writes the text fields as one url-encoded string. File
 * parts are kept in the same list, and hasFile lets the sender choose multipart instead.
 */
#include <algorithm>

#include "platform/net/http_request.h"

namespace engine {

namespace {

// Characters that go out unchanged. Anything else is escaped, including '~', which becomes %7E.
bool IsUnreserved(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '.' || c == '_' || c == '*';
}

void AppendEncoded(std::string& out, const std::string& text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    // Reading the bytes as unsigned keeps both kHex indexes between 0 and 15 for bytes above 127:
    // C3 A9 becomes %C3%A9.
    for (const unsigned char c : text) {
        if (IsUnreserved(c)) {
            out += static_cast<char>(c);
        } else if (c == ' ') {
            out += '+';
        } else {
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 0x0F];
        }
    }
}

}  // namespace

void HttpForm::AddField(std::string name, std::string value) {
    parts_.push_back({std::move(name), std::move(value), {}, {}, false});
}

void HttpForm::AddFile(std::string name, const std::vector<std::uint8_t>& bytes,
                       std::string fileName, std::string contentType) {
    parts_.push_back({std::move(name), std::string(bytes.begin(), bytes.end()), std::move(fileName),
                      std::move(contentType), true});
}

bool HttpForm::hasFile() const {
    return std::any_of(parts_.begin(), parts_.end(),
                       [](const HttpFormPart& p) { return p.isFile; });
}

std::string HttpForm::UrlEncoded() const {
    std::string out;
    for (const auto& part : parts_) {
        if (part.isFile) continue;
        // Each field written leaves at least an '=', so out is empty only before the first one.
        // Fields a = "1" and b = "x y" give a=1&b=x+y.
        if (!out.empty()) out += '&';
        AppendEncoded(out, part.name);
        out += '=';
        AppendEncoded(out, part.value);
    }
    return out;
}

}  // namespace engine
