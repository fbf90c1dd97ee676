#include "platform/prefs/open_preference_store.h"

#include <array>
#include <ctime>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include "platform/core/log.h"
#include "platform/prefs/memory_preference_store.h"
#include "platform/prefs/retrying_preference_store.h"
#include "platform/prefs/store_lock.h"

namespace engine {

namespace {

// The files SQLite may keep beside a database; they belong to it and move with it.
constexpr std::array<const char*, 3> kSideSuffixes = {"-wal", "-shm", "-journal"};

std::filesystem::path WithSuffix(const std::filesystem::path& file, std::string_view suffix) {
    std::filesystem::path result = file;
    result += std::string(suffix);
    return result;
}

// False when the path is free, and also when it cannot be looked at: the rename then fails and
// says why.
bool Exists(const std::filesystem::path& path) {
    std::error_code ec;
    return std::filesystem::exists(std::filesystem::symlink_status(path, ec));
}

std::string Timestamp() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
    return text;
}

// A name beside file that neither it nor its side files take yet.
std::filesystem::path AsideName(const std::filesystem::path& file) {
    const std::string base = ".corrupt-" + Timestamp();
    std::filesystem::path candidate = WithSuffix(file, base);
    for (int n = 2; n <= 1000; ++n) {
        bool taken = Exists(candidate);
        for (const char* suffix : kSideSuffixes) {
            taken = taken || Exists(WithSuffix(candidate, suffix));
        }
        if (!taken) break;
        candidate = WithSuffix(file, base + "-" + std::to_string(n));
    }
    return candidate;
}

// Renames file and its side files to a free corrupt-name; on failure puts back what moved.
bool MoveAside(const std::filesystem::path& file, std::filesystem::path& target,
               std::string& error) {
    target = AsideName(file);
    std::vector<std::pair<std::filesystem::path, std::filesystem::path>> moved;
    const auto move = [&](const std::filesystem::path& from, const std::filesystem::path& to) {
        std::error_code ec;
        std::filesystem::rename(from, to, ec);
        if (ec) {
            error = ec.message();
            for (auto it = moved.rbegin(); it != moved.rend(); ++it) {
                std::filesystem::rename(it->second, it->first, ec);
            }
            return false;
        }
        moved.emplace_back(from, to);
        return true;
    };
    // Side files first: a stale -wal left beside a fresh database would be read into it.
    for (const char* suffix : kSideSuffixes) {
        const auto side = WithSuffix(file, suffix);
        if (Exists(side) && !move(side, WithSuffix(target, suffix))) return false;
    }
    return move(file, target);
}

constexpr const char* kInMemory = "; preferences are kept in memory only and will not be saved";

// The other copy owns the file: read what it saved, write nothing, move nothing aside.
std::unique_ptr<PreferenceStore> ReadSavedValues(const std::filesystem::path& file,
                                                 SqliteStoreOptions options) {
    options.readOnly = true;
    auto opened = SqlitePreferenceStore::Open(file, options);
    if (!opened.store) {
        LogWarning("preference store: another copy of the game is running and " + file.string() +
                   " cannot be read (" + opened.reason + "); changes will not be kept");
        return std::make_unique<MemoryPreferenceStore>();
    }
    LogWarning("preference store: another copy of the game is running: " + file.string() +
               " is read only and changes will not be kept");
    return std::make_unique<MemoryPreferenceStore>(opened.store->TakeValues());
}

// Opens the file for writing once it can be: for a store that could only read it.
RetryingPreferenceStore::Opener Reopener(const std::filesystem::path& file,
                                         const SqliteStoreOptions& options) {
    return [file, options]() -> std::unique_ptr<PreferenceStore> {
        StoreLock lock = StoreLock::Take(WithSuffix(file, ".lock"));
        if (lock.state() == StoreLock::State::HeldByOther) return nullptr;
        auto opened = SqlitePreferenceStore::Open(file, options);
        if (!opened.store) return nullptr;
        opened.store->Keep(std::move(lock));
        LogWarning("preference store: " + file.string() +
                   " can be written again; the changes kept in memory are saved");
        return std::move(opened.store);
    };
}

// A file that can be read but not written (a full disk, a folder that cannot be written):
// its values are shown and kept in memory, and saving is tried again; null when it cannot be
// read either.
std::unique_ptr<PreferenceStore> ReadOnlyUntilWritable(const std::filesystem::path& file,
                                                       const SqliteStoreOptions& options,
                                                       const std::string& reason) {
    if (!Exists(file)) return nullptr;
    SqliteStoreOptions reading = options;
    reading.readOnly = true;
    auto saved = SqlitePreferenceStore::Open(file, reading);
    if (!saved.store) return nullptr;
    LogWarning("preference store: cannot write " + file.string() + " (" + reason +
               "); the saved values are shown, changes are kept in memory and saving is tried "
               "again");
    return std::make_unique<RetryingPreferenceStore>(saved.store->TakeValues(),
                                                     Reopener(file, options));
}

std::unique_ptr<PreferenceStore> OpenLockedStore(const std::filesystem::path& file,
                                                 const SqliteStoreOptions& options,
                                                 StoreLock lock) {
    const std::string name = file.string();
    auto opened = SqlitePreferenceStore::Open(file, options);
    if (opened.store) {
        opened.store->Keep(std::move(lock));
        return std::move(opened.store);
    }

    if (opened.failure != SqlitePreferenceStore::OpenFailure::Damaged) {
        if (auto readOnly = ReadOnlyUntilWritable(file, options, opened.reason)) return readOnly;
        LogWarning("preference store: cannot open " + name + " (" + opened.reason + ")" +
                   kInMemory);
        return std::make_unique<MemoryPreferenceStore>();
    }

    std::filesystem::path aside;
    std::string error;
    if (!MoveAside(file, aside, error)) {
        LogWarning("preference store: " + name + " is damaged (" + opened.reason +
                   ") and could not be moved aside (" + error + ")" + kInMemory);
        return std::make_unique<MemoryPreferenceStore>();
    }
    auto fresh = SqlitePreferenceStore::Open(file, options);
    if (!fresh.store) {
        LogWarning("preference store: " + name + " is damaged (" + opened.reason +
                   "); moved it to " + aside.string() +
                   ", but a fresh store could not be made there (" + fresh.reason + ")" +
                   kInMemory);
        return std::make_unique<MemoryPreferenceStore>();
    }
    LogWarning("preference store: " + name + " is damaged (" + opened.reason + "); moved it to " +
               aside.string() + " and started a fresh store");
    fresh.store->Keep(std::move(lock));
    return std::move(fresh.store);
}

}  // namespace

OpenedPreferenceStore OpenSharedPreferenceStore(const std::filesystem::path& file,
                                                const SqliteStoreOptions& options) {
    if (const auto folder = file.parent_path(); !folder.empty()) {
        std::error_code ec;
        std::filesystem::create_directories(folder, ec);
        if (ec) {
            LogWarning("preference store: cannot create the folder " + folder.string() + " (" +
                       ec.message() + ")" + kInMemory);
            return {std::make_unique<MemoryPreferenceStore>()};
        }
    }
    // Taken before the file is opened or moved aside: a file the other copy has open is not
    // damage of ours to mend. A lock file that cannot be made (a read-only folder) locks
    // nothing, and the store opens as it would without it.
    StoreLock lock = StoreLock::Take(WithSuffix(file, ".lock"));
    if (lock.state() == StoreLock::State::HeldByOther) {
        return {ReadSavedValues(file, options), true};
    }
    return {OpenLockedStore(file, options, std::move(lock))};
}

std::unique_ptr<PreferenceStore> OpenPreferenceStore(const std::filesystem::path& file,
                                                     const SqliteStoreOptions& options) {
    return OpenSharedPreferenceStore(file, options).store;
}

}  // namespace engine
