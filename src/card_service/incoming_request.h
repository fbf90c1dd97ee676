#pragma once

#include <boost/beast/http/parser.hpp>
#include <boost/beast/http/string_body.hpp>
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

namespace glissade::cards {

namespace http = boost::beast::http;

using HttpRequest = http::request<http::string_body>;

inline std::string_view AsStd(boost::beast::string_view text) {
    return {text.data(), text.size()};
}

// How far the bytes received on a connection make up its next request.
enum class RequestProgress {
    partial,
    // The head is whole and its body may now be taken; reported once per request.
    headReady,
    whole,
    // The bytes break HTTP's framing, or pass a limit: answer `refusal` and close.
    refused,
};

// One request being read from a connection by HTTP's own parser, which frames it strictly:
// a bad request line, a length given twice or beside a transfer coding, and a body longer than
// the limit (chunked or not) are refused before anything reaches a route.
class IncomingRequest {
public:
    IncomingRequest(std::size_t longestHead, std::size_t largestBody);

    // Parses what it can of `received` and removes what it used; bytes after the request
    // stay there for the next one.
    RequestProgress Feed(std::string& received);
    // Only once the head is whole.
    const HttpRequest& head() const { return parser_->get(); }
    bool announcesBody() const;
    // Bytes of the body held so far.
    std::size_t bodyHeld() const { return parser_->get().body().size(); }
    int refusal() const { return refusal_; }
    // The request once whole; the reader starts on the next one.
    HttpRequest Take();

private:
    void Restart();

    std::size_t longestHead_;
    std::size_t largestBody_;
    std::unique_ptr<http::request_parser<http::string_body>> parser_;
    bool headReported_ = false;
    int refusal_ = 0;
};

}  // namespace glissade::cards
