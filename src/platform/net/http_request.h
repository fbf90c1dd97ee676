#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

// One part of a form: a text field, or a file with its own name and content type.
struct HttpFormPart {
    std::string name;
    std::string value;
    std::string fileName;
    std::string contentType;
    bool isFile = false;
};

// A form in the order its parts were added. Without a file part it is sent url-encoded,
// with one as multipart/form-data.
class HttpForm {
public:
    void AddField(std::string name, std::string value);
    void AddFile(std::string name, const std::vector<std::uint8_t>& bytes, std::string fileName,
                 std::string contentType);

    const std::vector<HttpFormPart>& parts() const { return parts_; }
    bool hasFile() const;
    bool empty() const { return parts_.empty(); }
    // The form as application/x-www-form-urlencoded text; file parts are not part of it.
    std::string UrlEncoded() const;

private:
    std::vector<HttpFormPart> parts_;
};

enum class HttpMethod { get, post, put };

struct HttpRequest {
    HttpMethod method = HttpMethod::get;
    std::string url;
    // The body of a POST; a PUT is sent with an empty body.
    HttpForm form;
};

struct HttpReply {
    // False when no complete reply arrived: no connection, a broken transfer, an
    // unverifiable certificate or a reply over the size bound.
    bool transportOk = false;
    long status = 0;
    std::string body;
};

}  // namespace engine
