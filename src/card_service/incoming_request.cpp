#include "card_service/incoming_request.h"

#include <boost/asio/buffer.hpp>
#include <boost/beast/http/error.hpp>

namespace glissade::cards {

namespace {

int RefusalFor(const boost::beast::error_code& error) {
    if (error == http::error::header_limit) return 431;
    if (error == http::error::body_limit) return 413;
    return 400;
}

}  // namespace

IncomingRequest::IncomingRequest(std::size_t longestHead, std::size_t largestBody)
    : longestHead_(longestHead), largestBody_(largestBody) {
    Restart();
}

void IncomingRequest::Restart() {
    parser_ = std::make_unique<http::request_parser<http::string_body>>();
    parser_->header_limit(static_cast<std::uint32_t>(longestHead_));
    parser_->body_limit(largestBody_);
    parser_->eager(true);
    headReported_ = false;
    refusal_ = 0;
}

RequestProgress IncomingRequest::Feed(std::string& received) {
    while (!parser_->is_done() && !received.empty()) {
        boost::beast::error_code error;
        const auto used =
            parser_->put(boost::asio::buffer(received.data(), received.size()), error);
        received.erase(0, used);
        if (error == http::error::need_more) break;
        if (error) {
            refusal_ = RefusalFor(error);
            return RequestProgress::refused;
        }
        if (used == 0) break;
    }
    // The parser waits for a whole head; a head that never ends must not grow without end.
    if (!parser_->is_header_done() && received.size() > longestHead_) {
        refusal_ = 431;
        return RequestProgress::refused;
    }
    if (!parser_->is_header_done()) return RequestProgress::partial;
    if (!headReported_) {
        headReported_ = true;
        // A coding other than chunked last leaves the length to the closing of the
        // connection, which a request cannot use: read as no body, it would hide a request.
        if (parser_->get().count(http::field::transfer_encoding) && !parser_->chunked()) {
            refusal_ = 400;
            return RequestProgress::refused;
        }
        return RequestProgress::headReady;
    }
    return parser_->is_done() ? RequestProgress::whole : RequestProgress::partial;
}

bool IncomingRequest::announcesBody() const {
    // The parser knows its framing only from a whole head; before that no body is announced.
    if (!parser_->is_header_done()) return false;
    return parser_->chunked() || parser_->content_length().value_or(0) > 0;
}

HttpRequest IncomingRequest::Take() {
    HttpRequest request = parser_->release();
    Restart();
    return request;
}

}  // namespace glissade::cards
