#pragma once

#include <httplib.h>

#include <filesystem>
#include <optional>

namespace glissade::cards {

// The files of one folder served at /: only regular files whose real path lies inside the
// folder, never a dotfile, each with a validator (ETag and Last-Modified) and a cache lifetime
// to match its name. When the client takes them, the file's precompressed twin ("name.br",
// "name.gz") goes out in its place.
class StaticFiles {
public:
    // Nothing when the folder does not exist.
    static std::optional<StaticFiles> Open(const std::filesystem::path& folder);

    // Answers a GET or HEAD of the (decoded) path; false when it names no file served.
    bool Serve(const httplib::Request& request, httplib::Response& response) const;

private:
    explicit StaticFiles(std::filesystem::path root) : root_(std::move(root)) {}
    std::optional<std::filesystem::path> Find(const std::string& path) const;
    std::optional<std::filesystem::path> Checked(const std::filesystem::path& candidate) const;

    std::filesystem::path root_;
};

}  // namespace glissade::cards
