/*
 * Gives the preference tests a throwaway folder, whole-file reads and writes, a direct SQLite
 * connection and a way to run code in a forked process. A test makes the folder first and builds
 * its file paths from it, so the folder has to outlive whatever uses those paths. Failures while
 * writing, opening or preparing are thrown, while the forked run reports its failures as text.
 */
#pragma once

#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <random>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace engine::testing {

// A fresh folder under the system's temp directory, removed with everything in it.
class TempDir {
public:
    TempDir() {
        // The process id separates test processes running at once, the counter separates folders
        // within one process, and the random number avoids leftovers from an earlier process with
        // the same id.
        static std::atomic<int> counter{0};
        std::random_device random;
        path_ = std::filesystem::temp_directory_path() /
                ("glissade-prefs-" + std::to_string(getpid()) + "-" + std::to_string(counter++) +
                 "-" + std::to_string(random()));
        std::filesystem::create_directories(path_);
    }
    ~TempDir() {
        // The error_code overload keeps a failed removal from throwing out of the destructor,
        // which would end the process.
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path operator/(std::string_view name) const { return path_ / name; }

    // The names of the entries in the folder, sorted.
    std::vector<std::string> Entries() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(path_)) {
            names.push_back(entry.path().filename().string());
        }
        // Directory iteration has no specified order, so sorting lets tests compare the whole
        // list.
        std::sort(names.begin(), names.end());
        return names;
    }

private:
    std::filesystem::path path_;
};

// A file that cannot be opened gives an empty string, just like an empty file.
inline std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void WriteFile(const std::filesystem::path& path, std::string_view bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out) throw std::runtime_error("cannot write " + path.string());
}

// A plain SQLite connection of the test's own, to look at a store's file from outside.
class RawDatabase {
public:
    explicit RawDatabase(const std::filesystem::path& file) {
        if (sqlite3_open(file.c_str(), &db_) != SQLITE_OK) {
            throw std::runtime_error("cannot open " + file.string());
        }
    }
    ~RawDatabase() { sqlite3_close_v2(db_); }
    RawDatabase(const RawDatabase&) = delete;
    RawDatabase& operator=(const RawDatabase&) = delete;

    // Runs sql; returns SQLite's result code.
    int Execute(const std::string& sql) {
        return sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, nullptr);
    }
    // Column 0 of every row, as text ("NULL" for a null).
    std::vector<std::string> Query(const std::string& sql) {
        std::vector<std::string> rows;
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(db_, sql.c_str(), -1, &statement, nullptr) != SQLITE_OK) {
            throw std::runtime_error(std::string("cannot prepare: ") + sqlite3_errmsg(db_));
        }
        while (sqlite3_step(statement) == SQLITE_ROW) {
            const auto* text = sqlite3_column_text(statement, 0);
            // SQLite's text pointer lasts only until the next step or finalize, so each value is
            // copied into rows at once.
            rows.emplace_back(text ? reinterpret_cast<const char*>(text) : "NULL");
        }
        sqlite3_finalize(statement);
        return rows;
    }

private:
    sqlite3* db_ = nullptr;
};

// Runs body in a child process; returns what it returned ("" for success) or how it died.
inline std::string InChild(const std::function<std::string()>& body) {
    int pipeFds[2];
    if (pipe(pipeFds) != 0) return "no pipe";
    const pid_t child = fork();
    if (child < 0) return "no fork";
    if (child == 0) {
        close(pipeFds[0]);
        const std::string result = body();
        const bool sent =
            write(pipeFds[1], result.data(), result.size()) == static_cast<ssize_t>(result.size());
        // Returning instead would unwind the test's frames in the child too, and its copy of a
        // TempDir would delete the folder the parent still uses. _exit also skips exit handlers
        // and the flushing of inherited stdio buffers.
        _exit(sent ? 0 : 1);
    }
    // While the parent holds a write end, the read loop below never sees end of file.
    close(pipeFds[1]);
    std::string result;
    char buffer[256];
    ssize_t n;
    // Reading comes before waitpid because a child with a result larger than the pipe's buffer
    // blocks until someone drains it.
    while ((n = read(pipeFds[0], buffer, sizeof buffer)) > 0)
        result.append(buffer, n);
    close(pipeFds[0]);
    int status = 0;
    waitpid(child, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        return "the child died (status " + std::to_string(status) + "): " + result;
    }
    return result;
}

}  // namespace engine::testing
