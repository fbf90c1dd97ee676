/*
 * Undoes a content coding: the coding's name is matched without regard to case, plain bodies are
 * copied, and compressed ones go through one zlib loop whose window bits tell gzip from a zlib
 * stream. That loop grows the output step by step, so the limit is checked as it goes.
 */
#include "card_service/body_encoding.h"

#include <zlib.h>

#include <algorithm>
#include <cctype>

namespace glissade::cards {

namespace {

constexpr std::size_t kOutputStep = 64 * 1024;
// zlib's window bits: 15 with 16 added reads gzip; plain 15 reads a zlib stream.
constexpr int kGzipWindow = 15 + 16;
constexpr int kZlibWindow = 15;

DecodeResult Inflate(std::string_view body, int windowBits, std::size_t limit, std::string& out) {
    z_stream stream{};
    if (inflateInit2(&stream, windowBits) != Z_OK) return DecodeResult::unreadable;
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(body.data()));
    stream.avail_in = static_cast<uInt>(body.size());
    out.clear();
    int status = Z_OK;
    while (status == Z_OK) {
        // The check comes before each step, so the output passes the limit by one step at most:
        // with a limit of 100000, the second step may reach 131072 bytes and the loop then stops.
        if (out.size() > limit) break;
        const std::size_t start = out.size();
        out.resize(start + kOutputStep);
        stream.next_out = reinterpret_cast<Bytef*>(out.data() + start);
        stream.avail_out = static_cast<uInt>(kOutputStep);
        status = inflate(&stream, Z_NO_FLUSH);
        // avail_out is what inflate left unused, so this trims the step to the bytes written.
        out.resize(start + kOutputStep - stream.avail_out);
        if (status == Z_BUF_ERROR && stream.avail_in > 0) status = Z_OK;
    }
    inflateEnd(&stream);
    if (out.size() > limit) return DecodeResult::tooLarge;
    // Input that ends before its stream does leaves the loop without Z_STREAM_END and counts as
    // unreadable.
    return status == Z_STREAM_END ? DecodeResult::done : DecodeResult::unreadable;
}

std::string Lowered(std::string_view text) {
    std::string lowered(text);
    std::ranges::transform(lowered, lowered.begin(),
                           [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lowered;
}

}  // namespace

DecodeResult DecodeBody(std::string_view coding, std::string_view body, std::size_t limit,
                        std::string& out) {
    const std::string name = Lowered(coding);
    if (name.empty() || name == "identity") {
        if (body.size() > limit) return DecodeResult::tooLarge;
        out.assign(body);
        return DecodeResult::done;
    }
    if (name == "gzip" || name == "x-gzip") return Inflate(body, kGzipWindow, limit, out);
    if (name == "deflate") return Inflate(body, kZlibWindow, limit, out);
    return DecodeResult::unknownCoding;
}

}  // namespace glissade::cards
