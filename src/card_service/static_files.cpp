/*
 * Serves files from one folder over HTTP. Open fixes the folder's real path, against which later
 * paths are compared. Serve maps the request path to a real file through Find and Checked,
 * switches to a compressed twin beside it when the client accepts one, and answers 304 if the
 * client's copy is current or streams the file in pieces otherwise. It returns false when it has
 * nothing to serve, leaving the answer to the caller.
 */
#include "card_service/static_files.h"

#include <sys/stat.h>

#include <array>
#include <ctime>
#include <fstream>
#include <memory>
#include <regex>

#include "card_service/http_caching.h"

namespace glissade::cards {

namespace {

namespace fs = std::filesystem;

// The most one call of the content provider reads, so memory use does not grow with the file.
constexpr std::size_t kReadStep = 64 * 1024;
// Files whose names carry a hash of their contents never change under that name.
constexpr const char* kForever = "public, max-age=31536000, immutable";

struct FileType {
    const char* extension;
    const char* mime;
};

constexpr std::array kTypes{
    FileType{".html", "text/html; charset=utf-8"},
    FileType{".js", "text/javascript; charset=utf-8"},
    FileType{".mjs", "text/javascript; charset=utf-8"},
    FileType{".css", "text/css; charset=utf-8"},
    FileType{".json", "application/json"},
    FileType{".wasm", "application/wasm"},
    FileType{".webmanifest", "application/manifest+json"},
    FileType{".data", "application/octet-stream"},
    FileType{".png", "image/png"},
    FileType{".svg", "image/svg+xml"},
    FileType{".ico", "image/x-icon"},
    FileType{".txt", "text/plain; charset=utf-8"},
    FileType{".woff2", "font/woff2"},
};

std::string MimeType(const fs::path& file) {
    const std::string extension = file.extension().string();
    for (const auto& type : kTypes) {
        // The comparison is exact, so ".PNG" is not found and falls through to the general binary
        // type.
        if (extension == type.extension) return type.mime;
    }
    return "application/octet-stream";
}

// "app.3f9a1c2e.js", "app-3f9a1c2e4b.wasm": a run of at least 8 hex digits as a name part.
bool NamedByContent(const fs::path& file) {
    // Compiled once, on first use. "app.3f9a1c2e.js" matches; seven digits, capital letters or a
    // second extension after the digits do not.
    static const std::regex hashed(R"(.*[.-][0-9a-f]{8,}\.[^.]+)");
    return std::regex_match(file.filename().string(), hashed);
}

std::string HttpDate(std::time_t time) {
    std::tm parts{};
    gmtime_r(&time, &parts);
    char text[40];
    std::strftime(text, sizeof text, "%a, %d %b %Y %H:%M:%S GMT", &parts);
    return text;
}

std::optional<std::time_t> ParseHttpDate(const std::string& text) {
    std::tm parts{};
    const char* end = strptime(text.c_str(), "%a, %d %b %Y %H:%M:%S GMT", &parts);
    // Trailing text is refused, and a missing header arrives as an empty string and fails as well.
    // Without a date the file is sent in full.
    if (!end || *end != '\0') return std::nullopt;
    // Reads the parts as UTC; mktime would shift them by the server's time zone.
    return timegm(&parts);
}

// Compares whole path components: "/srv/www2/a" is not inside "/srv/www", although the text begins
// the same. The root itself does not count as inside. Both paths must be canonical, or links and
// ".." would mislead the comparison.
bool Inside(const fs::path& file, const fs::path& root) {
    const auto [rootEnd, fileAt] =
        std::mismatch(root.begin(), root.end(), file.begin(), file.end());
    return rootEnd == root.end() && fileAt != file.end();
}

struct FileVariant {
    fs::path file;
    const char* coding = nullptr;
};

}  // namespace

std::optional<StaticFiles> StaticFiles::Open(const fs::path& folder) {
    std::error_code error;
    // Resolving also checks that the folder exists; a missing one sets the error.
    auto root = fs::canonical(folder, error);
    if (error || !fs::is_directory(root)) return std::nullopt;
    return StaticFiles(std::move(root));
}

// The real file a path names, when it is one to serve.
std::optional<fs::path> StaticFiles::Find(const std::string& path) const {
    if (path.empty() || path.front() != '/' || path.find('\0') != std::string::npos) {
        return std::nullopt;
    }
    fs::path relative;
    for (const auto& part : fs::path(path.substr(1))) {
        // Doubled and trailing slashes give empty parts.
        if (part.empty()) continue;
        // Refuses ".." and "." as well as hidden names such as ".git".
        if (part.string().front() == '.') return std::nullopt;
        relative /= part;
    }
    // "/" becomes "index.html" and "/docs/" becomes "docs/index.html". "/docs" without the slash
    // names a directory, which Checked turns down.
    if (path.back() == '/') relative /= "index.html";
    return Checked(root_ / relative);
}

// The real path of a candidate when it is a regular file inside the folder: a link may point
// anywhere, so where it leads is what counts.
std::optional<fs::path> StaticFiles::Checked(const fs::path& candidate) const {
    std::error_code error;
    const auto real = fs::canonical(candidate, error);
    if (error || !Inside(real, root_) || !fs::is_regular_file(real, error)) return std::nullopt;
    return real;
}

bool StaticFiles::Serve(const httplib::Request& request, httplib::Response& response) const {
    if (request.path.find('\0') != std::string::npos) return false;
    const auto file = Find(request.path);
    if (!file) return false;
    FileVariant chosen{*file};
    const std::string accepted = request.get_header_value("Accept-Encoding");
    for (const char* coding : {"br", "gzip"}) {
        if (!AcceptsCoding(accepted, coding)) continue;
        const std::string suffix = std::string(coding) == "br" ? ".br" : ".gz";
        // The twin lies beside the file, such as "app.js.br" for "app.js". It passes the same
        // check, since it may be a link too. Brotli is tried first, and without a twin the plain
        // file stays chosen.
        if (const auto twin = Checked(file->string() + suffix)) {
            chosen = {*twin, coding};
            break;
        }
    }
    struct stat info {};
    // Looks at the chosen variant, so size, date and tag describe the bytes that are really sent.
    if (::stat(chosen.file.c_str(), &info) != 0) return false;
    // A brotli twin of 1200 bytes changed at 1700 s and 25 ns gets "1200-1700.25-br" in quotes.
    // The coding keeps a cache from taking one variant for another.
    const std::string etag = "\"" + std::to_string(info.st_size) + "-" +
                             std::to_string(info.st_mtim.tv_sec) + "." +
                             std::to_string(info.st_mtim.tv_nsec) +
                             (chosen.coding ? std::string("-") + chosen.coding : "") + "\"";
    response.set_header("ETag", etag);
    response.set_header("Last-Modified", HttpDate(info.st_mtim.tv_sec));
    // Judged by the plain file's name, because the twin's added suffix would hide the hash; the
    // MIME type below is chosen the same way. With "no-cache" a browser may keep the file but must
    // ask again before using it.
    response.set_header("Cache-Control", NamedByContent(*file) ? kForever : "no-cache");
    response.set_header("X-Content-Type-Options", "nosniff");
    response.set_header("Vary", "Accept-Encoding");
    const std::string ifNoneMatch = request.get_header_value("If-None-Match");
    const auto since = ParseHttpDate(request.get_header_value("If-Modified-Since"));
    // The date counts only when no tag was sent, as the tag is more exact. It is compared in whole
    // seconds, all that the header can carry.
    if (ifNoneMatch.empty() ? since && *since >= info.st_mtim.tv_sec
                            : NamesTag(ifNoneMatch, etag)) {
        response.status = 304;
        return true;
    }
    if (chosen.coding) response.set_header("Content-Encoding", chosen.coding);
    // Shared, because the provider runs after Serve has returned and must be copyable, which a
    // stream is not.
    auto stream = std::make_shared<std::ifstream>(chosen.file, std::ios::binary);
    response.set_content_provider(
        static_cast<std::size_t>(info.st_size), MimeType(*file),
        [stream](std::size_t offset, std::size_t length, httplib::DataSink& sink) {
            // The server calls again with a higher offset until the length is reached: 150000
            // bytes go out as 65536, 65536 and 18928.
            std::string chunk(std::min(length, kReadStep), '\0');
            stream->seekg(static_cast<std::streamoff>(offset));
            stream->read(chunk.data(), static_cast<std::streamsize>(chunk.size()));
            // Nothing could be read, for instance because the file shrank after its size was
            // taken; false ends the response, as the promised length cannot be met.
            if (stream->gcount() <= 0) return false;
            return sink.write(chunk.data(), static_cast<std::size_t>(stream->gcount()));
        });
    return true;
}

}  // namespace glissade::cards
